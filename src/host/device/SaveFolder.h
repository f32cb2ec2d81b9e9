#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/core/Bytes.h"
#include "host/core/Service.h"

namespace orvane {

// The folder of the player's files, written one commit a frame. `Files` hands every write of a file directly
// in it to `Stage`, and reads see what is staged. At the end of the frame all that is staged goes to disk
// together: each new file is written beside its old one, a journal naming them is flushed, the files are
// renamed into place, and the journal is removed. A crash therefore leaves a frame's changes all on disk or
// none (the journal is rolled forward at the next start). A failed commit throws nothing: the bytes stay
// staged, the game plays on from memory and the commit is tried again later. The engine owns the one
// instance.
class SaveFolder : public Service<SaveFolder> {
 public:
  // Rolls forward a commit that was cut short and removes the temporary files that one left behind.
  explicit SaveFolder(std::string folder);
  // Commits what is staged.
  ~SaveFolder();

  const std::string& Folder() const { return m_Folder; }
  // Whether the path names a file directly in this folder.
  bool Contains(const std::string& path) const;

  void Stage(const std::string& path, ByteView bytes);
  // The latest bytes written to the path and not yet on disk.
  const Bytes* Staged(const std::string& path) const;
  // What is staged for the path is dropped, as it is about to be deleted or moved.
  void Forget(const std::string& path);

  // Called at the end of each frame: commits when something new was staged, and a second after a failure.
  void CommitIfDue();
  // Returns false when the commit failed; what is staged then stays staged.
  bool Commit();
  bool IsFailing() const { return m_Failure.has_value(); }
  // The error, once for each run of failed commits.
  static std::optional<std::string> TakeFailureNotice();

  // A file that could not be read, though it may be whole: it is never replaced in this run, and what is
  // staged for it stays in memory.
  void Hold(const std::string& path);
  // Texts for the player about the saves, which the game shows as it can.
  static void Tell(std::string text);
  static std::vector<std::string> TakeNotices();

  // A hard link to the file as it was before its last replacement.
  static std::string PreviousOf(const std::string& path) { return path + ".prev"; }
  static constexpr const char* kJournalName = "commit.journal";

  // For the test tools only: the process ends, as if killed, just before the Nth file replacement from now
  // (1 is the next one); 0 switches this off.
  static void ExitBeforeReplacement(int number);
  // The replacements made by this process so far.
  static int Replacements();

 private:
  void CommitOrThrow();
  void Recover();
  // Completes the commit whose journal is still there, if any; the folder's lock is held.
  void RollForward();

  std::string m_Folder;
  std::map<std::string, Bytes> m_Staged;
  std::set<std::string> m_Held;
  std::vector<std::string> m_Notices;
  bool m_HasNew = false;
  std::optional<std::string> m_Failure;
  bool m_IsFailureTold = false;
  std::chrono::steady_clock::time_point m_FailedAt;
};

}  // namespace orvane
