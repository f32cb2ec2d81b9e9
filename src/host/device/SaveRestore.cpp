// What comes back when the folder differs from its last commit, per file and in this order: the file as the
// last commit recorded it; its copy as recorded; the whole folder as the commit before, every file together;
// the newest whole version of the file that is still there (the file itself, its copy, its previous
// generation), tried by its reader in turn; only then anew, and the player is told. With no readable record
// at all each file goes through the last two steps, and a new record is written from what was taken.

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "host/core/Console.h"
#include "host/device/Descriptor.h"
#include "host/device/SaveFolder.h"
#include "host/device/SaveJournal.h"
#include "host/device/SavedFile.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using SavedFile::Look;

constexpr const char* kCorruptSuffix = ".corrupt";

bool Matches(const std::string& path, const SaveEntry& entry, Bytes& bytes) {
  return SavedFile::Read(path, bytes, entry.size) == Look::Read && SaveRecordFormat::EntryOf(bytes) == entry;
}

bool IsMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

}  // namespace

void SaveFolder::Recover() {
  const Descriptor lock(m_Folder, O_RDONLY | O_DIRECTORY);
  if (lock.Number() >= 0) flock(lock.Number(), LOCK_EX);
  SaveJournal::RollForward(m_Folder);
  SaveJournal::RemoveLitter(m_Folder);
}

// A record that cannot be opened holds no player data: it is written anew.
std::optional<SaveFolder::Record> SaveFolder::ReadRecord(const std::string& path) {
  Bytes bytes;
  const Look look = SavedFile::Read(path, bytes);
  if (look == Look::Unopenable) {
    Console::Error(fmt::format("存档记录无法打开，将重新写入：{}", path));
    m_IsRecordDue = m_HasNew = true;
  }
  if (look != Look::Read) return std::nullopt;
  return SaveRecordFormat::Parse(bytes, [&](const std::string& name) { return IsGameFile(name); });
}

void SaveFolder::Check() {
  const std::string recordPath = PathOf(kRecordName);
  const std::optional<Record> record = ReadRecord(recordPath), copy = ReadRecord(CopyOf(recordPath));
  if (!record && !copy) {
    const bool isDamaged = !IsMissing(recordPath) || !IsMissing(CopyOf(recordPath));
    if (isDamaged) Console::Error("存档记录已损坏，按现有文件重新记录");
    return TakeWithoutRecord(isDamaged);
  }
  m_Record = record ? *record : *copy;
  if (!record || !copy || *record != *copy) {
    Console::Error("存档记录已损坏，已按副本修复");
    m_IsRecordDue = m_HasNew = true;
  }

  Damage damage;
  for (const auto& [name, entry] : Record(m_Record)) CheckFile(name, entry, damage);
  if (damage.fromCopies.empty() && damage.lost.empty() && damage.gone.empty()) return;

  if (!damage.lost.empty() && GoBack(m_Record)) {
    Console::Error("存档的最后一次写入无法恢复，已整体退回上一次");
    return Tell(SaveNotice::Restored);
  }
  for (auto& [name, bytes] : damage.fromCopies) {
    Console::Error(fmt::format("存档 {} 已损坏，已按上次写入恢复", name));
    KeepAside(PathOf(name));
    m_Committed[name] = bytes;
    StageRestore(name, std::move(bytes));
    Tell(SaveNotice::Restored);
  }
  for (const std::string& name : damage.lost) TakeNewest(name, false);
  for (const std::string& name : damage.gone) TakeNewest(name, true);
}

void SaveFolder::CheckFile(const std::string& name, const Entry& entry, Damage& damage) {
  const std::string path = PathOf(name);
  Bytes bytes;
  const Look look = SavedFile::Read(path, bytes, entry.size);
  if (look == Look::Unopenable) {
    Console::Error(fmt::format("存档无法打开，保持原样：{}", path));
    LeaveUnreplaced(path);
    return Tell(SaveNotice::CannotOpen);
  }
  // A missing file reads as an empty one.
  const bool isWhole = look != Look::OtherSize && SaveRecordFormat::EntryOf(bytes) == entry;
  Bytes copied;
  const Look copyLook = SavedFile::Read(CopyOf(path), copied, entry.size);
  const bool isCopyWhole = copyLook == Look::Read && SaveRecordFormat::EntryOf(copied) == entry;
  if (isWhole) {
    m_Committed[name] = std::move(bytes);
    if (!isCopyWhole) m_CopiesDue.insert(name), m_HasNew = true;
  } else if (isCopyWhole) {
    damage.fromCopies.emplace_back(name, std::move(copied));
  } else if (copyLook == Look::Unopenable) {
    // The committed bytes are likely in the copy, so the file is neither started anew nor taken back.
    Console::Error(fmt::format("存档无法打开，保持原样：{}", CopyOf(path)));
    LeaveUnreplaced(path);
    Tell(SaveNotice::CannotOpen);
  } else if (look == Look::Missing && copyLook == Look::Missing) {
    damage.gone.push_back(name);
  } else {
    damage.lost.push_back(name);
  }
}

// The file, its copy and its previous generation, each once, that could be one the game wrote.
std::vector<Bytes> SaveFolder::VersionsOf(const std::string& path) const {
  std::vector<Bytes> versions;
  for (const std::string& candidate : {path, CopyOf(path), PreviousOf(path)}) {
    struct stat status{};
    if (lstat(candidate.c_str(), &status) != 0 || status.st_size == 0 ||
        static_cast<std::uintmax_t>(status.st_size) > SavedFile::kMostBytes)
      continue;
    Bytes bytes;
    if (SavedFile::Read(candidate, bytes) == Look::Read && !bytes.empty() &&
        std::ranges::find(versions, bytes) == versions.end())
      versions.push_back(std::move(bytes));
  }
  return versions;
}

void SaveFolder::TakeNewest(const std::string& name, bool isGone) {
  const std::string path = PathOf(name);
  std::vector<Bytes> versions = VersionsOf(path);
  if (versions.empty()) {
    // Nothing of it is here, not even a trace of damage: only its entry is dropped, and the rest stays.
    if (isGone) {
      Console::Error(fmt::format("存档 {} 与其副本都已不在，已从记录中删去", name));
      if (m_Record.at(name).size > 0) Tell(SaveNotice::Lost);
      m_Record.erase(name);
      m_IsRecordDue = m_HasNew = true;
      return;
    }
    Console::Error(fmt::format("存档 {} 已损坏且没有完好的版本", name));
    KeepAside(path);
    Stage(path, {});
    m_Restoring.insert(path);
    return Tell(SaveNotice::Lost);
  }
  Console::Error(fmt::format("存档 {} 已损坏，已取回其最新的完好版本", name));
  Bytes newest = std::move(versions.front());
  versions.erase(versions.begin());
  if (SavedFile::Matches(path, newest)) {
    m_Record[name] = SaveRecordFormat::EntryOf(newest);
    m_CopiesDue.insert(name);
    m_IsRecordDue = m_HasNew = true;
  } else {
    KeepAside(path);
    StageRestore(name, newest);
  }
  m_Committed[name] = std::move(newest);
  m_Versions[name] = std::move(versions);
  Tell(SaveNotice::Restored);
}

// The game's files of which something is in the folder: the file, its copy or its previous generation.
std::set<std::string> SaveFolder::GameFilesLeft() const {
  std::set<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
    std::string name = entry.path().filename();
    for (const char* suffix : {".copy", ".prev"}) {
      if (name.ends_with(suffix)) name.resize(name.size() - std::string_view(suffix).size());
    }
    if (IsGameFile(name)) names.insert(name);
  }
  return names;
}

// A folder from before records were kept, or one whose record is lost both ways: each of the game's files
// is taken as its newest version there, and the next commit records them. Other files, such as a lock or
// another program's, are left out.
void SaveFolder::TakeWithoutRecord(bool isDamaged) {
  // Records removed on purpose leave the files as they are; damaged ones leave the record before them, which
  // tells which of a file and its copy that disagree is one the game wrote.
  Bytes bytes;
  std::optional<Record> earlier;
  if (isDamaged && SavedFile::Read(PreviousOf(PathOf(kRecordName)), bytes) == Look::Read)
    earlier = SaveRecordFormat::Parse(bytes, [&](const std::string& name) { return IsGameFile(name); });
  for (const std::string& name : GameFilesLeft()) {
    const std::string path = PathOf(name);
    std::vector<Bytes> versions = VersionsOf(path);
    // One too large for the game to have written, or empty, is its readers' to set aside or start anew.
    if (versions.empty()) continue;
    const auto entry = earlier ? earlier->find(name) : Record::const_iterator();
    Bytes copied;
    if (earlier && entry != earlier->end() && !Matches(path, entry->second, bytes) &&
        Matches(CopyOf(path), entry->second, copied))
      std::ranges::rotate(versions, std::ranges::find(versions, copied));
    Bytes newest = std::move(versions.front());
    versions.erase(versions.begin());
    if (!SavedFile::Matches(path, newest)) {
      KeepAside(path);
      StageRestore(name, newest);
    }
    m_Record[name] = SaveRecordFormat::EntryOf(newest);
    m_Committed[name] = std::move(newest);
    m_CopiesDue.insert(name);
    m_Versions[name] = std::move(versions);
  }
  if (!m_Record.empty()) m_IsRecordDue = m_HasNew = true;
}

bool SaveFolder::GoBack(const Record& last) {
  Bytes bytes;
  if (SavedFile::Read(PreviousOf(PathOf(kRecordName)), bytes) != Look::Read) return false;
  const std::optional<Record> earlier =
      SaveRecordFormat::Parse(bytes, [&](const std::string& name) { return IsGameFile(name); });
  if (!earlier) return false;
  std::map<std::string, Bytes> found;
  for (const auto& [name, entry] : *earlier) {
    const std::string path = PathOf(name);
    if (m_Unreplaced.contains(path)) return false;
    for (const std::string& candidate : {path, CopyOf(path), PreviousOf(path)}) {
      if (Matches(candidate, entry, bytes)) {
        found[name] = std::move(bytes);
        break;
      }
    }
    if (!found.contains(name)) return false;
  }
  // Files first written by the last commit are emptied, which their readers take as never written.
  for (const auto& [name, entry] : last) {
    if (!found.contains(name) && !m_Unreplaced.contains(PathOf(name))) found[name] = {};
  }
  for (auto& [name, target] : found) {
    const std::string path = PathOf(name);
    const auto before = last.find(name);
    if (before != last.end() && !Matches(path, before->second, bytes)) KeepAside(path);
    m_Committed[name] = target;
    if (SavedFile::Matches(path, target)) {
      m_CopiesDue.insert(name);
      m_Staged.erase(path);
    } else {
      StageRestore(name, std::move(target));
    }
  }
  m_IsRecordDue = m_HasNew = true;
  return true;
}

bool SaveFolder::SetAside(const std::string& path) {
  KeepAside(path);
  const std::string name = fs::path(fs::absolute(path).lexically_normal()).filename();
  const auto versions = m_Versions.find(name);
  if (versions == m_Versions.end() || versions->second.empty()) {
    Stage(path, {});
    return false;
  }
  Console::Error(fmt::format("存档 {} 读不出，已换用更早的完好版本", name));
  Bytes older = std::move(versions->second.front());
  versions->second.erase(versions->second.begin());
  m_Committed[name] = older;
  StageRestore(name, std::move(older));
  Tell(SaveNotice::Restored);
  return true;
}

void SaveFolder::KeepAside(const std::string& path) {
  const Bytes* staged = Staged(path);
  struct stat status{};
  const bool isOnDisk = lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
  if (staged ? staged->empty() : !isOnDisk) return;
  std::string target;
  for (int number = 1; number <= kMostSetAside && target.empty(); ++number) {
    const std::string name =
        number == 1 ? path + kCorruptSuffix : fmt::format("{}.{}{}", path, number, kCorruptSuffix);
    struct stat other{};
    if (lstat(name.c_str(), &other) != 0 && !Staged(name)) {
      target = name;
    } else if (!staged && other.st_dev == status.st_dev && other.st_ino == status.st_ino) {
      // Set aside already by a start that ended before its restore was committed.
      return;
    }
  }
  // The newest damage takes the last place, so the folder stays bounded.
  if (target.empty()) target = fmt::format("{}.{}{}", path, kMostSetAside, kCorruptSuffix);
  const std::string temporary = target + SaveJournal::kNewSuffix;
  try {
    SaveJournal::Unlink(temporary);
    if (staged) {
      SaveJournal::WriteDurably(temporary, *staged);
    } else if (static_cast<std::uintmax_t>(status.st_size) > kMostSetAsideOfOne) {
      // Only the start of a file grown huge is worth keeping.
      Bytes start;
      const Descriptor file(path, O_RDONLY);
      start.resize(kMostSetAsideOfOne);
      const ssize_t count = file.IsOpen() ? pread(file.Number(), start.data(), start.size(), 0) : -1;
      if (count < 0) SaveJournal::Fail("read", path, errno);
      start.resize(count);
      SaveJournal::WriteDurably(temporary, start);
    } else if (SaveJournal::Link(path, temporary) != 0) {
      SaveJournal::Fail("link", path, errno);
    }
    if (SaveJournal::Rename(temporary, target) != 0) SaveJournal::Fail("rename", temporary, errno);
    Console::Error(fmt::format("存档已损坏，已移至 {}", target));
  } catch (const std::exception& error) {
    Console::Error(fmt::format("cannot set {} aside: {}", path, error.what()));
    unlink(temporary.c_str());
  }
  PruneSetAside();
}

// The newest set-aside files are kept, as many as fit the folder's bound.
void SaveFolder::PruneSetAside() const {
  struct Kept {
    timespec changed;
    std::uintmax_t size;
    std::string path;
  };
  std::vector<Kept> kept;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
    struct stat status{};
    const std::string path = entry.path();
    if (path.ends_with(kCorruptSuffix) && lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
      kept.push_back({status.st_ctim, static_cast<std::uintmax_t>(status.st_size), path});
  }
  std::ranges::sort(kept, [](const Kept& a, const Kept& b) {
    return std::tie(a.changed.tv_sec, a.changed.tv_nsec) > std::tie(b.changed.tv_sec, b.changed.tv_nsec);
  });
  std::uintmax_t total = 0;
  for (const Kept& file : kept) {
    total += file.size;
    if (total > kMostSetAsideBytes) SaveJournal::Unlink(file.path);
  }
}

}  // namespace orvane
