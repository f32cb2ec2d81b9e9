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

class FolderLock;

// The folder of the player's files, written one commit a frame. `Files` hands every write of a file directly
// in it to `Stage`, and reads see what is staged. At the end of the frame all that is staged goes to disk
// together: each new file and a second copy of it are written beside the old ones, with a record of what
// every file of the folder must hold; a journal naming them is flushed, they are renamed into place, and the
// journal is removed. A crash therefore leaves a frame's changes all on disk or none (the journal is rolled
// forward at the next start). A failed commit throws nothing: the bytes stay staged, the game plays on from
// memory and the commit is tried again later. The engine owns the one instance.
class SaveFolder : public Service<SaveFolder> {
 public:
  // Rolls forward a commit that was cut short, removes the temporary files that one left behind, and checks
  // every file against the last commit's record: one that differs in any way comes back from its copy, and
  // only when no copy of the last commit is whole does the whole folder go back to the commit before. That
  // restore is itself a commit. A file that cannot be opened is held, not restored. The lock, when given, is
  // renewed before each commit that writes.
  explicit SaveFolder(std::string folder, FolderLock* lock = nullptr);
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
  // Keeps the file's bytes under a `.corrupt` name and stages it empty, so that its readers start it anew.
  // The same damaged file is set aside once, and a few set-aside files at most are kept for each name.
  void SetAside(const std::string& path);
  // Texts for the player about the saves, which the game shows as it can; each is told once a run.
  static void Tell(std::string text);
  static std::vector<std::string> TakeNotices();

  static constexpr const char* kRestoredNotice = "存档已损坏，已恢复上次的进度";
  static constexpr const char* kLostNotice = "存档已损坏，相关进度已重置";
  static constexpr const char* kCannotOpenNotice = "存档无法打开，请检查文件权限";

  // A hard link to the file as it was before its last replacement.
  static std::string PreviousOf(const std::string& path) { return path + ".prev"; }
  // A file of its own with the bytes of the last commit.
  static std::string CopyOf(const std::string& path) { return path + ".copy"; }
  static constexpr const char* kJournalName = "commit.journal";
  static constexpr const char* kRecordName = "commit.record";
  static constexpr int kMostSetAside = 4;
  // Larger than any file the game writes.
  static constexpr std::uintmax_t kMostBytes = 4 << 20;

  // For the test tools only: the process ends, as if killed, just before the Nth file replacement from now
  // (1 is the next one); 0 switches this off.
  static void ExitBeforeReplacement(int number);
  // The replacements made by this process so far.
  static int Replacements();
  // The same for every operation on the folder's files: creating, linking, renaming, removing, flushing.
  static void ExitBeforeOperation(int number);
  static int Operations();

  // What a file must hold: its size and SHA-256.
  struct Entry {
    std::uintmax_t size = 0;
    std::string hash;
    bool operator==(const Entry&) const = default;
  };
  using Record = std::map<std::string, Entry>;

 private:
  void CommitOrThrow();
  void Recover();
  // Completes the commit whose journal is still there, if any; the folder's lock is held.
  void RollForward();
  void Check();
  // Whether the whole folder could be staged as the commit before the last one.
  bool GoBack(const Record& last);
  void StageRestore(const std::string& name, Bytes bytes);

  std::string m_Folder;
  FolderLock* m_Lock;
  std::map<std::string, Bytes> m_Staged;
  std::set<std::string> m_Held;
  // Staged as they were committed, so their previous generations stay as they are.
  std::set<std::string> m_Restoring;
  // Names whose copy or whose record entry must be written though the file is unchanged.
  std::set<std::string> m_CopiesDue;
  bool m_IsRecordDue = false;
  Record m_Record;
  std::vector<std::string> m_Notices;
  std::set<std::string> m_Told;
  bool m_HasNew = false;
  std::optional<std::string> m_Failure;
  bool m_IsFailureTold = false;
  std::chrono::steady_clock::time_point m_FailedAt;
};

}  // namespace orvane
