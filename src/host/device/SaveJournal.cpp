/*
 * Puts a batch of file writes on disk so that a crash leaves all of them made or none. `Prepare`
 * writes the new bytes beside the old files, then publishes a journal of their names; from then on
 * the commit can be finished from the disk alone. `Complete`, or a later `RollForward`, renames
 * the files into place and only then drops the journal. `Complete` must be given the same writes
 * as the `Prepare` before it.
 */
#include "host/device/SaveJournal.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/core/Console.h"
#include "host/device/Descriptor.h"
#include "host/device/SaveFolder.h"
#include "host/device/SaveRecord.h"

namespace orvane::SaveJournal {
namespace {

namespace fs = std::filesystem;

// Marks a journal's line whose file replaces its old one without becoming its previous generation.
constexpr char kNoPreviousMark = '*';

// The counts run for the whole process and the exit fields hold the count to stop at. A count is
// raised before it is compared, so it is at least 1 and a field of 0 never matches.
int s_ExitBeforeReplacement = 0;
int s_Replacements = 0;
int s_ExitBeforeOperation = 0;
int s_Operations = 0;

// Called before the system call it counts, so that the chosen operation itself is not done.
// `_exit` runs no destructors or exit handlers, which makes the end resemble a kill.
void Operate() {
  if (++s_Operations == s_ExitBeforeOperation) _exit(SaveFolder::kKilledExitCode);
}

// Flushing a file does not make its name durable: creations, renames and removals in the folder
// may be lost in a power cut until the folder itself is flushed.
void FlushFolder(const std::string& folder) {
  Operate();
  const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
  if (descriptor.Number() < 0 || fsync(descriptor.Number()) != 0) Fail("flush", folder, errno);
}

bool IsMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The old file stays reachable under its previous-generation name; a failure here costs only that copy.
void KeepPrevious(const std::string& path) {
  // `link` refuses a name that exists, so the link is made under a temporary name and renamed over
  // the older generation. The file keeps its own name throughout.
  const std::string previous = path + ".prev", link = previous + kNewSuffix;
  Unlink(link);
  if (Link(path, link) == 0 && Rename(link, previous) != 0) Unlink(link);
}

void Replace(const std::string& path, bool keepsPrevious) {
  if (keepsPrevious && !IsMissing(path)) KeepPrevious(path);
  if (Rename(path + kNewSuffix, path) != 0) Fail("replace", path, errno);
}

}  // namespace

void Fail(std::string_view action, const std::string& path, int error) {
  throw CommitError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)));
}

void WriteDurably(const std::string& path, ByteView bytes, bool flushes) {
  Operate();
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("create", path, errno);
  if (!file.WriteAll(bytes)) Fail("write", path, errno);
  if (flushes && fsync(file.Number()) != 0) Fail("flush", path, errno);
}

int Rename(const std::string& from, const std::string& to) {
  Operate();
  return rename(from.c_str(), to.c_str());
}

int Link(const std::string& from, const std::string& to) {
  Operate();
  return link(from.c_str(), to.c_str());
}

int Unlink(const std::string& path) {
  Operate();
  return unlink(path.c_str());
}

void Prepare(const std::string& folder, const std::vector<Write>& writes) {
  std::string journal;
  const std::string journalPath = folder + "/" + kName;
  try {
    // A copy that a power cut left unwritten is told by the record and written again from its whole file, so
    // copies go without a flush of their own.
    for (const Write& write : writes) {
      WriteDurably(write.path + kNewSuffix, write.bytes, !write.path.ends_with(".copy"));
      // Keeping `a.json` but not `b.json` gives the lines `a.json` and `*b.json`, so a roll
      // forward treats the generations as `Complete` would have.
      if (!write.keepsPrevious) journal += kNoPreviousMark;
      journal += fs::path(write.path).filename().string() + "\n";
    }
    // The journal gets its real name only once it is whole and flushed, so a roll forward never
    // reads half a list of names.
    const std::string temporary = journalPath + ".tmp";
    WriteDurably(temporary, AsBytes(journal));
    if (Rename(temporary, journalPath) != 0) Fail("replace", journalPath, errno);
    FlushFolder(folder);
  } catch (...) {
    // Plain `unlink` is not counted, so the test hooks cannot end the process during this cleanup.
    for (const Write& write : writes) unlink((write.path + kNewSuffix).c_str());
    unlink((journalPath + ".tmp").c_str());
    throw;
  }
}

void Complete(const std::string& folder, const std::vector<Write>& writes) {
  for (const Write& write : writes) {
    if (++s_Replacements == s_ExitBeforeReplacement) _exit(SaveFolder::kKilledExitCode);
    Replace(write.path, write.keepsPrevious);
  }
  // The renames must be durable before the journal goes; otherwise a power cut could lose both
  // some of the renames and the list needed to redo them.
  FlushFolder(folder);
  const std::string journalPath = folder + "/" + kName;
  if (Unlink(journalPath) != 0) Fail("remove", journalPath, errno);
  FlushFolder(folder);
}

bool RollForward(const std::string& folder) {
  const std::string journalPath = folder + "/" + kName;
  std::error_code error;
  if (!fs::is_regular_file(journalPath, error)) return false;
  const Descriptor file(journalPath, O_RDONLY);
  Bytes names;
  if (!file.IsOpen() || !file.ReadAll(names)) Fail("read", journalPath, errno);
  const std::string_view text = AsText(names);
  bool isRecordReplaced = false;
  // Only names ended by a newline are taken.
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    std::string name(text.substr(start, end - start));
    const bool keepsPrevious = !name.starts_with(kNoPreviousMark);
    if (!keepsPrevious) name.erase(0, 1);
    // A journal names files of its own folder only, whoever wrote it.
    if (!SaveRecordFormat::IsPlainName(name)) continue;
    std::string path = folder;
    path += "/" + name;
    struct stat status{};
    // A name without its `.new` file was already moved before the cut and is skipped, so a roll
    // forward that is itself cut short can be run again.
    if (lstat((path + kNewSuffix).c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      Replace(path, keepsPrevious);
      isRecordReplaced = isRecordReplaced || name == SaveFolder::kRecordName;
    }
  }
  FlushFolder(folder);
  if (Unlink(journalPath) != 0) Fail("remove", journalPath, errno);
  Console::Info("存档已按日志补全");
  return isRecordReplaced;
}

// Must run after `RollForward`: while a journal exists, the `.new` files hold the commit's bytes.
void RemoveLitter(const std::string& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file(error) && (name.ends_with(kNewSuffix) || name.ends_with(".tmp")))
      Unlink(entry.path());
  }
}

// After 5 replacements, 2 stores 7: `Complete` does the sixth and exits before the seventh. Those
// made by `RollForward` are not counted here.
void ExitBeforeReplacement(int number) { s_ExitBeforeReplacement = number > 0 ? s_Replacements + number : 0; }

int Replacements() { return s_Replacements; }

void ExitBeforeOperation(int number) { s_ExitBeforeOperation = number > 0 ? s_Operations + number : 0; }

int Operations() { return s_Operations; }

}  // namespace orvane::SaveJournal
