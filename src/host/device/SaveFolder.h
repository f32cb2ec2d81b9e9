#pragma once

#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/core/Bytes.h"
#include "host/core/Service.h"
#include "host/device/SaveJournal.h"
#include "host/device/SaveRecord.h"

namespace orvane {

class FolderLock;

// What the player is told about the saves; the game words it.
enum class SaveNotice {
  // Damaged files came back as they were.
  Restored,
  // Something was damaged beyond repair and started anew.
  Lost,
  // A file could not be opened (its permissions, say), so nothing is saved.
  CannotOpen,
};

// The folder of the player's files, written one commit a frame. `Files` hands every write of a file directly
// in it to `Stage`, and reads see what is staged. At the end of the frame all that is staged goes to disk
// together through the journal (see SaveJournal), with a second copy of each file and a record of what every
// file of the folder must hold. A crash therefore leaves a frame's changes all on disk or none. A failed
// commit throws nothing: the bytes stay staged, the game plays on from memory and the commit is tried again
// later. The engine owns the one instance.
class SaveFolder : public Service<SaveFolder> {
 public:
  // Rolls forward a commit that was cut short, removes the temporary files that one left behind, and brings
  // back every file that differs from the last commit's record (see SaveRestore.cpp for the order). That
  // restore is itself a commit. `names` are the files the game keeps here; empty, any plain name ending in
  // `.bytes` or `.json` counts as one. The lock, when given, is renewed before each commit that writes.
  explicit SaveFolder(std::string folder, FolderLock* lock = nullptr, std::set<std::string> names = {});
  // Commits what is staged.
  ~SaveFolder();

  // Whether the path names a file directly in this folder.
  bool Contains(const std::string& path) const;
  // Whether the name is one of the files the game keeps here, which a record may list.
  bool IsGameFile(const std::string& name) const;

  void Stage(const std::string& path, ByteView bytes);
  // The latest bytes written to the path and not yet on disk.
  const Bytes* Staged(const std::string& path) const;
  // The same, and the bytes last committed when another program has changed the file on disk since.
  const Bytes* Reading(const std::string& path);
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
  void LeaveUnreplaced(const std::string& path);
  // Keeps the file's bytes under a `.corrupt` name. Returns true when an older whole version of the file was
  // left in the folder and is now staged in its place, to be read instead; otherwise it is staged empty, so
  // that its readers start it anew. The same damaged file is set aside once; a few set-aside files at most
  // are kept for each name, and a few megabytes in all.
  bool SetAside(const std::string& path);
  // Tells the player, once a run. Stored with the next commit until taken, so that a run that dies before
  // the game could show it leaves it to the next.
  static void Tell(SaveNotice notice);
  static std::vector<SaveNotice> TakeNotices();

  // A hard link to the file as it was before its last replacement.
  static std::string PreviousOf(const std::string& path) { return path + ".prev"; }
  // A file of its own with the bytes of the last commit.
  static std::string CopyOf(const std::string& path) { return path + ".copy"; }
  static constexpr const char* kJournalName = "commit.journal";
  static constexpr const char* kRecordName = "commit.record";
  static constexpr const char* kNoticesName = "commit.notices";
  static constexpr int kMostSetAside = 4;
  // The set-aside files of the folder in all; of a larger damaged file only its start is kept.
  static constexpr std::uintmax_t kMostSetAsideBytes = 16 << 20;
  static constexpr std::uintmax_t kMostSetAsideOfOne = 1 << 20;
  // How a process ended by the test hooks below exits.
  static constexpr int kKilledExitCode = 86;

  // For the test tools only: the process ends, as if killed, just before the Nth file replacement from now
  // (1 is the next one); 0 switches this off.
  static void ExitBeforeReplacement(int number);
  // The replacements made by this process so far.
  static int Replacements();
  // The same for every operation on the folder's files: creating, linking, renaming, removing, flushing.
  static void ExitBeforeOperation(int number);
  static int Operations();

  using Entry = SaveEntry;
  using Record = SaveRecord;

 private:
  // What a file looked like on disk right after the last commit that wrote or checked it.
  struct Stamp {
    ino_t inode = 0;
    off_t size = -1;
    timespec changed{};
    bool operator==(const Stamp& other) const;
  };

  // What one commit writes, and what the folder then holds.
  struct Plan {
    std::vector<SaveJournal::Write> writes;
    Record record;
    std::map<std::string, Bytes> committed;
  };
  void CommitOrThrow();
  Plan PlanWrites(const std::vector<std::string>& changed);
  void PlanCopies(Plan& plan, std::vector<SaveJournal::Write>& copies);
  void RewriteWhatTheDiskLost();
  bool IsChangedOnDisk(const std::string& name);
  void ReadRecordAfterRollForward();
  void TakeStamps();
  void Recover();
  void Check();
  // The files that differ from the record, by what is left of them.
  struct Damage {
    std::vector<std::pair<std::string, Bytes>> fromCopies;
    std::vector<std::string> lost;
    // Missing together with the copy.
    std::vector<std::string> gone;
  };
  std::optional<Record> ReadRecord(const std::string& path);
  void CheckFile(const std::string& name, const Entry& entry, Damage& damage);
  void TakeWithoutRecord(bool isDamaged);
  std::set<std::string> GameFilesLeft() const;
  void TakeNewest(const std::string& name, bool isGone);
  void KeepAside(const std::string& path);
  std::vector<Bytes> VersionsOf(const std::string& path) const;
  // Whether the whole folder could be staged as the commit before the last one.
  bool GoBack(const Record& last);
  void StageRestore(const std::string& name, Bytes bytes);
  std::string PathOf(const std::string& name) const { return m_Folder + "/" + name; }
  void LoadNotices();
  void StoreNotices();
  void PruneSetAside() const;

  std::string m_Folder;
  FolderLock* m_Lock;
  std::set<std::string> m_Names;
  std::map<std::string, Bytes> m_Staged;
  std::set<std::string> m_Unreplaced;
  // Staged as they were committed, so their previous generations stay as they are.
  std::set<std::string> m_Restoring;
  // Names whose copy or whose record entry must be written though the file is unchanged.
  std::set<std::string> m_CopiesDue;
  bool m_IsRecordDue = false;
  Record m_Record;
  // The bytes of every recorded file as last committed, by name, so that damage while the game runs can be
  // written over from memory.
  std::map<std::string, Bytes> m_Committed;
  std::map<std::string, Stamp> m_Stamps;
  // Older whole versions of a file taken without its record, newest first, for a reader that cannot read it.
  std::map<std::string, std::vector<Bytes>> m_Versions;
  std::vector<SaveNotice> m_Notices;
  std::set<SaveNotice> m_Told;
  bool m_HasNew = false;
  std::optional<std::string> m_Failure;
  bool m_IsFailureTold = false;
  std::chrono::steady_clock::time_point m_FailedAt;
};

}  // namespace orvane
