#include "host/device/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "host/core/Console.h"
#include "host/device/Descriptor.h"
#include "host/device/FolderLock.h"
#include "host/device/SaveJournal.h"
#include "host/device/SavedFile.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr auto kRetryPeriod = std::chrono::seconds(1);

using SaveJournal::CommitError;
using SaveJournal::Write;

bool IsRegularOrMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

std::string KeyOf(const std::string& path) { return fs::absolute(path).lexically_normal(); }

// The folder was removed since the last commit: it is made again, and locked.
void MakeFolder(const std::string& folder, std::optional<Descriptor>& lock) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) SaveJournal::Fail("create", folder, error.value());
  lock.emplace(folder, O_RDONLY | O_DIRECTORY);
  if (lock->IsOpen()) flock(lock->Number(), LOCK_EX);
}

constexpr SaveNotice kNotices[] = {SaveNotice::Restored, SaveNotice::Lost, SaveNotice::CannotOpen};

std::string_view NameOf(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::Restored: return "restored";
    case SaveNotice::Lost: return "lost";
    case SaveNotice::CannotOpen: return "cannot-open";
  }
  return "";
}

}  // namespace

SaveFolder::SaveFolder(std::string folder, FolderLock* lock, std::set<std::string> names)
    : m_Folder(fs::absolute(folder).lexically_normal()), m_Lock(lock), m_Names(std::move(names)) {
  while (m_Folder.size() > 1 && m_Folder.ends_with('/')) m_Folder.pop_back();
  try {
    Recover();
    LoadNotices();
    Check();
  } catch (const std::exception& error) {
    Console::Error(fmt::format("存档恢复失败：{}", error.what()));
  }
  if (!m_HasNew || Commit()) TakeStamps();
}

SaveFolder::~SaveFolder() { Commit(); }

bool SaveFolder::Contains(const std::string& path) const {
  return fs::absolute(path).lexically_normal().parent_path() == m_Folder;
}

bool SaveFolder::IsGameFile(const std::string& name) const {
  if (!SaveRecordFormat::IsPlainName(name) || SaveRecordFormat::IsSideName(name)) return false;
  return m_Names.empty() ? name.ends_with(".bytes") || name.ends_with(".json") : m_Names.contains(name);
}

void SaveFolder::Stage(const std::string& path, ByteView bytes) {
  const std::string key = KeyOf(path);
  const auto found = m_Staged.find(key);
  if (found != m_Staged.end() && std::ranges::equal(found->second, bytes)) return;
  m_Staged[key] = Bytes(bytes.begin(), bytes.end());
  m_HasNew = true;
}

const Bytes* SaveFolder::Staged(const std::string& path) const {
  const auto found = m_Staged.find(KeyOf(path));
  return found == m_Staged.end() ? nullptr : &found->second;
}

// A file gone from the folder must leave the record too, or the next start would bring it back.
void SaveFolder::Forget(const std::string& path) {
  const std::string key = KeyOf(path), name = fs::path(key).filename();
  m_Staged.erase(key);
  m_Restoring.erase(key);
  m_Committed.erase(name);
  m_Versions.erase(name);
  if (m_Record.erase(name)) m_IsRecordDue = m_HasNew = true;
}

void SaveFolder::CommitIfDue() {
  const bool isRetryDue = m_Failure && std::chrono::steady_clock::now() - m_FailedAt >= kRetryPeriod;
  if (m_HasNew || isRetryDue) Commit();
}

bool SaveFolder::Commit() {
  m_HasNew = false;
  try {
    CommitOrThrow();
  } catch (const std::exception& error) {
    if (!m_Failure) Console::Error(fmt::format("存档写入失败：{}", error.what()));
    m_Failure = error.what();
    m_FailedAt = std::chrono::steady_clock::now();
    return false;
  }
  if (std::exchange(m_Failure, std::nullopt)) Console::Info("存档已写入");
  m_IsFailureTold = false;
  return true;
}

std::optional<std::string> SaveFolder::TakeFailureNotice() {
  SaveFolder* folder = Find();
  if (!folder || !folder->m_Failure || std::exchange(folder->m_IsFailureTold, true)) return std::nullopt;
  return folder->m_Failure;
}

void SaveFolder::LeaveUnreplaced(const std::string& path) { m_Unreplaced.insert(KeyOf(path)); }

void SaveFolder::Tell(SaveNotice notice) {
  SaveFolder* folder = Find();
  if (folder && !folder->m_Told.insert(notice).second) return;
  Console::Warning(fmt::format("存档提示：{}", NameOf(notice)));
  if (!folder) return;
  folder->m_Notices.push_back(notice);
  folder->StoreNotices();
}

std::vector<SaveNotice> SaveFolder::TakeNotices() {
  SaveFolder* folder = Find();
  if (!folder || folder->m_Notices.empty()) return {};
  std::vector<SaveNotice> notices = std::exchange(folder->m_Notices, {});
  folder->StoreNotices();
  return notices;
}

// One name a line, so that a notice outlives a run that dies before the game can show it.
void SaveFolder::StoreNotices() {
  std::string text;
  for (const SaveNotice notice : m_Notices) text += fmt::format("{}\n", NameOf(notice));
  const std::string path = PathOf(kNoticesName);
  Stage(path, AsBytes(text));
  m_Restoring.insert(path);
}

void SaveFolder::LoadNotices() {
  Bytes bytes;
  if (SavedFile::Read(PathOf(kNoticesName), bytes) != SavedFile::Look::Read) return;
  const std::string_view text = AsText(bytes);
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    const std::string_view line = text.substr(start, end - start);
    for (const SaveNotice notice : kNotices) {
      if (line == NameOf(notice) && m_Told.insert(notice).second) m_Notices.push_back(notice);
    }
  }
}

void SaveFolder::ExitBeforeReplacement(int number) { SaveJournal::ExitBeforeReplacement(number); }
int SaveFolder::Replacements() { return SaveJournal::Replacements(); }
void SaveFolder::ExitBeforeOperation(int number) { SaveJournal::ExitBeforeOperation(number); }
int SaveFolder::Operations() { return SaveJournal::Operations(); }

bool SaveFolder::Stamp::operator==(const Stamp& other) const {
  return inode == other.inode && size == other.size && changed.tv_sec == other.changed.tv_sec &&
         changed.tv_nsec == other.changed.tv_nsec;
}

void SaveFolder::TakeStamps() {
  m_Stamps.clear();
  const auto take = [&](const std::string& name) {
    struct stat status{};
    Stamp& stamp = m_Stamps[name];
    if (lstat(PathOf(name).c_str(), &status) == 0) stamp = {status.st_ino, status.st_size, status.st_ctim};
  };
  for (const auto& [name, entry] : m_Record) take(name), take(name + ".copy");
  take(kRecordName), take(std::string(kRecordName) + ".copy");
}

// Another program may remove, empty or replace a file while the game runs, or the whole folder; the game
// still holds what it last committed, so the next commit writes it again rather than leave it to a restore.
void SaveFolder::RewriteWhatTheDiskLost() {
  if (m_Stamps.empty()) return;
  const auto isChanged = [&](const std::string& name) { return IsChangedOnDisk(name); };
  for (const auto& [name, bytes] : m_Committed) {
    const std::string path = PathOf(name);
    if (!m_Record.contains(name) || m_Unreplaced.contains(path) || m_Staged.contains(path)) continue;
    if (isChanged(name) && !SavedFile::Matches(path, bytes)) {
      Console::Error(fmt::format("存档 {} 在游戏运行时被改动，已按内存重写", name));
      StageRestore(name, bytes);
    } else if (isChanged(name + ".copy") && !SavedFile::Matches(CopyOf(path), bytes)) {
      m_CopiesDue.insert(name);
    }
  }
  if (isChanged(kRecordName) || isChanged(std::string(kRecordName) + ".copy")) {
    const std::string text = SaveRecordFormat::TextOf(m_Record);
    if (!SavedFile::Matches(PathOf(kRecordName), AsBytes(text)) ||
        !SavedFile::Matches(CopyOf(PathOf(kRecordName)), AsBytes(text)))
      m_IsRecordDue = true;
  }
}

bool SaveFolder::IsChangedOnDisk(const std::string& name) {
  struct stat status{};
  const Stamp now = lstat(PathOf(name).c_str(), &status) == 0
                        ? Stamp{status.st_ino, status.st_size, status.st_ctim}
                        : Stamp{};
  return !(m_Stamps[name] == now);
}

// A file damaged while the game runs reads as last committed, and is written again with the next commit.
const Bytes* SaveFolder::Reading(const std::string& path) {
  if (const Bytes* staged = Staged(path)) return staged;
  const std::string name = fs::path(KeyOf(path)).filename();
  const auto committed = m_Committed.find(name);
  if (m_Stamps.empty() || committed == m_Committed.end() || !m_Record.contains(name) ||
      m_Unreplaced.contains(KeyOf(path)) || !IsChangedOnDisk(name) ||
      SavedFile::Matches(path, committed->second))
    return nullptr;
  Console::Error(fmt::format("存档 {} 在游戏运行时被改动，已按内存读取", name));
  StageRestore(name, committed->second);
  return Staged(path);
}

// Each changed file with its copy, then the record with its copy, and the copies that are due.
SaveFolder::Plan SaveFolder::PlanWrites(const std::vector<std::string>& changed) {
  Plan plan{.record = m_Record};
  std::vector<Write>& writes = plan.writes;
  std::vector<Write> copies;
  Record& record = plan.record;
  std::map<std::string, Bytes>& committed = plan.committed;
  bool isRestore = true;
  for (const std::string& path : changed) {
    const Bytes& bytes = m_Staged.at(path);
    const bool restores = m_Restoring.contains(path);
    writes.push_back({path, bytes, !restores});
    const std::string name = fs::path(path).filename();
    if (!IsGameFile(name)) continue;
    isRestore = isRestore && restores;
    record[name] = SaveRecordFormat::EntryOf(bytes);
    committed[name] = bytes;
    copies.push_back({CopyOf(path), bytes, false});
  }
  PlanCopies(plan, copies);
  if (record != m_Record || m_IsRecordDue) {
    const std::string text = SaveRecordFormat::TextOf(record);
    const std::string recordPath = PathOf(kRecordName);
    writes.push_back({recordPath, Bytes(text.begin(), text.end()), !isRestore});
    copies.push_back({CopyOf(recordPath), Bytes(text.begin(), text.end()), false});
  }
  std::ranges::move(copies, std::back_inserter(writes));

  return plan;
}

// Copies of files whose bytes on disk are right, written from those bytes.
void SaveFolder::PlanCopies(Plan& plan, std::vector<SaveJournal::Write>& copies) {
  for (const std::string& name : m_CopiesDue) {
    const std::string path = PathOf(name);
    Bytes bytes;
    if (plan.committed.contains(name) || m_Unreplaced.contains(path) ||
        SavedFile::Read(path, bytes) != SavedFile::Look::Read)
      continue;
    plan.record[name] = SaveRecordFormat::EntryOf(bytes);
    plan.committed[name] = bytes;
    copies.push_back({CopyOf(path), std::move(bytes), false});
  }
}

void SaveFolder::CommitOrThrow() {
  // Replacing a file that could not be read might lose it, and committing the rest without it would store a
  // grant's mark without the grant.
  for (const auto& [path, bytes] : m_Staged) {
    if (m_Unreplaced.contains(path))
      throw CommitError(fmt::format("{} could not be read, so it is not replaced", path));
  }
  // Keeps a second copy of the game from using the same temporary names at the same time.
  std::optional<Descriptor> lock(std::in_place, m_Folder, O_RDONLY | O_DIRECTORY);
  if (lock->IsOpen()) flock(lock->Number(), LOCK_EX);
  // A commit that failed after its journal was written still needs the files that the journal names, which
  // this one would otherwise overwrite or tidy away. What is staged holds its changes too.
  if (SaveJournal::RollForward(m_Folder)) ReadRecordAfterRollForward();
  RewriteWhatTheDiskLost();

  std::vector<std::string> changed;
  for (const auto& [path, bytes] : m_Staged) {
    const std::string name = fs::path(path).filename();
    if (!SavedFile::Matches(path, bytes)) {
      changed.push_back(path);
    } else if (!m_Record.contains(name) && IsGameFile(name)) {
      m_CopiesDue.insert(name);
    }
  }
  if (changed.empty() && m_CopiesDue.empty() && !m_IsRecordDue) {
    m_Staged.clear();
    m_Restoring.clear();
    return;
  }
  if (!lock->IsOpen()) MakeFolder(m_Folder, lock);
  // A folder made again has lost the lock file, and another copy of the game may have started on it since.
  if (m_Lock) m_Lock->Renew();
  for (const std::string& path : changed) {
    if (!IsRegularOrMissing(path))
      throw CommitError(fmt::format("cannot replace {}: it is in the way", path));
  }

  Plan plan = PlanWrites(changed);
  // Nothing on disk has changed until the journal is in place, so a failure before it only tidies up; from
  // there a crash or a failure leaves the journal, and the commit is completed later.
  SaveJournal::Prepare(m_Folder, plan.writes);
  SaveJournal::Complete(m_Folder, plan.writes);
  m_Record = std::move(plan.record);
  for (auto& [name, bytes] : plan.committed) m_Committed[name] = std::move(bytes);
  m_Staged.clear();
  m_Restoring.clear();
  m_CopiesDue.clear();
  m_IsRecordDue = false;
  TakeStamps();
}

// A commit that failed half-way is now complete, and the next one builds on its record.
void SaveFolder::ReadRecordAfterRollForward() {
  Bytes bytes;
  if (SavedFile::Read(PathOf(kRecordName), bytes) != SavedFile::Look::Read) return;
  if (auto record = SaveRecordFormat::Parse(bytes, [&](const std::string& name) { return IsGameFile(name); }))
    m_Record = std::move(*record);
}

void SaveFolder::StageRestore(const std::string& name, Bytes bytes) {
  const std::string path = PathOf(name);
  Stage(path, bytes);
  m_Restoring.insert(path);
}

}  // namespace orvane
