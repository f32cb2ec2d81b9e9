#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Bytes.h"

namespace orvane {

// How one commit reaches the disk, and how one cut short is completed: every file is written beside its old
// one as `NAME.new` and flushed, `commit.journal` names them and is flushed, each is renamed into place, and
// the journal is removed. Every operation on a file goes through here, so that the test tools can end the
// process before any one of them.
namespace SaveJournal {

inline constexpr const char* kName = "commit.journal";
inline constexpr const char* kNewSuffix = ".new";

struct CommitError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Write {
  // Directly in the folder.
  std::string path;
  Bytes bytes;
  // The old file stays as `NAME.prev`, a hard link.
  bool keepsPrevious = true;
};

// Writes every file beside its old one and then the journal; on a failure, removes what it wrote and throws
// CommitError, with nothing on disk changed.
void Prepare(const std::string& folder, const std::vector<Write>& writes);
// Renames each into place and removes the journal; a failure throws and leaves the journal for later.
void Complete(const std::string& folder, const std::vector<Write>& writes);
// Completes the commit whose journal is still there, if any: whether it replaced the record.
bool RollForward(const std::string& folder);
// Removes the temporary files that a commit cut short before its journal left behind.
void RemoveLitter(const std::string& folder);

// The file operations, each counted.
void WriteDurably(const std::string& path, ByteView bytes, bool flushes = true);
int Rename(const std::string& from, const std::string& to);
int Link(const std::string& from, const std::string& to);
int Unlink(const std::string& path);
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error);

// For the test tools: the process ends with SaveFolder::kKilledExitCode just before the Nth replacement, or
// the Nth file operation, from now (1 is the next one); 0 switches it off.
void ExitBeforeReplacement(int number);
int Replacements();
void ExitBeforeOperation(int number);
int Operations();

}  // namespace SaveJournal
}  // namespace orvane
