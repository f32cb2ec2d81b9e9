#include "host/device/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/core/Console.h"
#include "host/device/Descriptor.h"
#include "host/device/Digest.h"
#include "host/device/FolderLock.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewSuffix = ".new";
constexpr const char* kCorruptSuffix = ".corrupt";
// Marks a journal's line whose file replaces its old one without becoming its previous generation.
constexpr char kNoPreviousMark = '*';
constexpr const char* kCheckPrefix = "check ";
constexpr auto kRetryPeriod = std::chrono::seconds(1);

int s_ExitBefore = 0;
int s_Replacements = 0;
int s_ExitBeforeOperation = 0;
int s_Operations = 0;

struct CommitError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw CommitError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)));
}

void Operate() {
  if (++s_Operations == s_ExitBeforeOperation) _exit(86);
}

void WriteDurably(const std::string& path, ByteView bytes, bool flushes = true) {
  Operate();
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("create", path);
  if (!file.WriteAll(bytes)) Fail("write", path);
  if (flushes && fsync(file.Number()) != 0) Fail("flush", path);
}

void FlushFolder(const std::string& folder) {
  Operate();
  const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
  if (descriptor.Number() < 0 || fsync(descriptor.Number()) != 0) Fail("flush", folder);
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

bool IsRegularOrMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

bool IsMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

enum class Look { Missing, Read, OtherSize, Unopenable };

// Reads nothing of a file whose size already differs from the expected one, which keeps a huge file cheap.
Look ReadFile(const std::string& path, Bytes& bytes, std::optional<std::uintmax_t> expected = std::nullopt) {
  bytes.clear();
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? Look::Missing : Look::Unopenable;
  if (!S_ISREG(status.st_mode)) return Look::Unopenable;
  if (expected && static_cast<std::uintmax_t>(status.st_size) != *expected) return Look::OtherSize;
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return errno == ENOENT ? Look::Missing : Look::Unopenable;
  return file.ReadAll(bytes) ? Look::Read : Look::Unopenable;
}

SaveFolder::Entry EntryOf(ByteView bytes) { return {bytes.size(), Digest::Sha256(bytes)}; }

bool Holds(const std::string& path, const SaveFolder::Entry& entry, Bytes& bytes) {
  return ReadFile(path, bytes, entry.size) == Look::Read && EntryOf(bytes) == entry;
}

bool DiskHolds(const std::string& path, ByteView bytes) {
  Bytes present;
  return ReadFile(path, present, bytes.size()) == Look::Read && std::ranges::equal(present, bytes);
}

std::string TextOf(const SaveFolder::Record& record) {
  std::string text;
  for (const auto& [name, entry] : record) text += fmt::format("{} {} {}\n", entry.size, entry.hash, name);
  return text + kCheckPrefix + Digest::Sha256(text) + "\n";
}

// Null unless the record is whole.
std::optional<SaveFolder::Record> RecordIn(ByteView bytes) {
  const std::string_view text = AsText(bytes);
  const size_t check = text.rfind(kCheckPrefix);
  if (check == std::string_view::npos || (check > 0 && text[check - 1] != '\n')) return std::nullopt;
  const std::string_view body = text.substr(0, check);
  if (text.substr(check) != std::string(kCheckPrefix) + Digest::Sha256(body) + "\n") return std::nullopt;
  SaveFolder::Record record;
  for (size_t start = 0, end; (end = body.find('\n', start)) != std::string_view::npos; start = end + 1) {
    const std::string_view line = body.substr(start, end - start);
    const size_t first = line.find(' '), second = line.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    record[std::string(line.substr(second + 1))] = {std::stoull(std::string(line.substr(0, first))),
                                                    std::string(line.substr(first + 1, second - first - 1))};
  }
  return record;
}

// The folder's own files, which no record lists.
bool IsOwnName(const std::string& name) {
  for (const char* suffix : {".prev", ".copy", kNewSuffix, ".tmp", kCorruptSuffix, ".lock"}) {
    if (name.ends_with(suffix)) return true;
  }
  return name.starts_with('.') || name == SaveFolder::kJournalName || name == SaveFolder::kRecordName;
}

// The old file stays reachable under its previous-generation name; a failure here costs only that copy.
void KeepPrevious(const std::string& path) {
  const std::string previous = SaveFolder::PreviousOf(path), link = previous + kNewSuffix;
  Unlink(link);
  if (Link(path, link) == 0 && Rename(link, previous) != 0) Unlink(link);
}

void Replace(const std::string& path, bool keepsPrevious) {
  if (++s_Replacements == s_ExitBefore) _exit(86);
  if (keepsPrevious && !IsMissing(path)) KeepPrevious(path);
  if (Rename(path + kNewSuffix, path) != 0) Fail("replace", path);
}

}  // namespace

SaveFolder::SaveFolder(std::string folder, FolderLock* lock)
    : m_Folder(fs::absolute(folder).lexically_normal()), m_Lock(lock) {
  while (m_Folder.size() > 1 && m_Folder.ends_with('/')) m_Folder.pop_back();
  try {
    Recover();
    Check();
  } catch (const std::exception& error) {
    Console::Error(fmt::format("存档恢复失败：{}", error.what()));
  }
  if (m_HasNew) Commit();
}

SaveFolder::~SaveFolder() { Commit(); }

bool SaveFolder::Contains(const std::string& path) const {
  return fs::absolute(path).lexically_normal().parent_path() == m_Folder;
}

void SaveFolder::Stage(const std::string& path, ByteView bytes) {
  const std::string key = fs::absolute(path).lexically_normal();
  const auto found = m_Staged.find(key);
  if (found != m_Staged.end() && std::ranges::equal(found->second, bytes)) return;
  m_Staged[key] = Bytes(bytes.begin(), bytes.end());
  m_HasNew = true;
}

const Bytes* SaveFolder::Staged(const std::string& path) const {
  const auto found = m_Staged.find(fs::absolute(path).lexically_normal());
  return found == m_Staged.end() ? nullptr : &found->second;
}

// A file gone from the folder must leave the record too, or the next start would bring it back.
void SaveFolder::Forget(const std::string& path) {
  const std::string key = fs::absolute(path).lexically_normal();
  m_Staged.erase(key);
  m_Restoring.erase(key);
  if (m_Record.erase(fs::path(key).filename())) m_IsRecordDue = m_HasNew = true;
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

void SaveFolder::Hold(const std::string& path) { m_Held.insert(fs::absolute(path).lexically_normal()); }

void SaveFolder::SetAside(const std::string& path) {
  const Bytes* staged = Staged(path);
  struct stat status{};
  const bool isOnDisk = lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
  if (staged ? staged->empty() : !isOnDisk) return Stage(path, {});
  std::string target;
  for (int number = 1; number <= kMostSetAside && target.empty(); ++number) {
    const std::string name =
        number == 1 ? path + kCorruptSuffix : fmt::format("{}.{}{}", path, number, kCorruptSuffix);
    struct stat other{};
    if (lstat(name.c_str(), &other) != 0 && !Staged(name)) {
      target = name;
    } else if (!staged && other.st_dev == status.st_dev && other.st_ino == status.st_ino) {
      // Set aside already by a start that ended before its restore was committed.
      return Stage(path, {});
    }
  }
  // The newest damage takes the last place, so the folder stays bounded.
  if (target.empty()) target = fmt::format("{}.{}{}", path, kMostSetAside, kCorruptSuffix);
  const std::string temporary = target + kNewSuffix;
  try {
    Unlink(temporary);
    if (staged) {
      WriteDurably(temporary, *staged);
    } else if (Link(path, temporary) != 0) {
      Fail("link", path);
    }
    if (Rename(temporary, target) != 0) Fail("rename", temporary);
    Console::Error(fmt::format("存档已损坏，已移至 {}", target));
  } catch (const std::exception& error) {
    Console::Error(fmt::format("cannot set {} aside: {}", path, error.what()));
    unlink(temporary.c_str());
  }
  Stage(path, {});
}

void SaveFolder::Tell(std::string text) {
  SaveFolder* folder = Find();
  if (folder && !folder->m_Told.insert(text).second) return;
  Console::Warning(text);
  if (folder) folder->m_Notices.push_back(std::move(text));
}

std::vector<std::string> SaveFolder::TakeNotices() {
  SaveFolder* folder = Find();
  return folder ? std::exchange(folder->m_Notices, {}) : std::vector<std::string>();
}

void SaveFolder::ExitBeforeReplacement(int number) {
  s_ExitBefore = number > 0 ? s_Replacements + number : 0;
}

int SaveFolder::Replacements() { return s_Replacements; }

void SaveFolder::ExitBeforeOperation(int number) {
  s_ExitBeforeOperation = number > 0 ? s_Operations + number : 0;
}

int SaveFolder::Operations() { return s_Operations; }

void SaveFolder::CommitOrThrow() {
  const std::string recordPath = m_Folder + "/" + kRecordName;
  // Replacing a file that could not be read might lose it, and committing the rest without it would store a
  // grant's mark without the grant.
  for (const auto& [path, bytes] : m_Staged) {
    if (m_Held.contains(path))
      throw CommitError(fmt::format("{} could not be read, so it is not replaced", path));
  }
  if (m_Held.contains(recordPath)) throw CommitError(fmt::format("{} could not be read", recordPath));
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : m_Staged) {
    if (!DiskHolds(path, bytes)) {
      changed.push_back(path);
    } else if (const std::string name = fs::path(path).filename();
               !m_Record.contains(name) && !IsOwnName(name)) {
      m_CopiesDue.insert(name);
    }
  }
  if (changed.empty() && m_CopiesDue.empty() && !m_IsRecordDue) {
    m_Staged.clear();
    m_Restoring.clear();
    return;
  }

  std::error_code error;
  fs::create_directories(m_Folder, error);
  if (error) Fail("create", m_Folder, error.value());
  // A folder made again has lost the lock file, and another copy of the game may have started on it since.
  if (m_Lock) m_Lock->Renew();
  // Keeps a second copy of the game from using the same temporary names at the same time.
  const Descriptor lock(m_Folder, O_RDONLY | O_DIRECTORY);
  if (lock.Number() >= 0) flock(lock.Number(), LOCK_EX);
  // A commit that failed after its journal was written still needs the files that the journal names, which
  // this one would otherwise overwrite or tidy away. What is staged holds its changes too.
  RollForward();
  for (const std::string& path : changed) {
    if (!IsRegularOrMissing(path))
      throw CommitError(fmt::format("cannot replace {}: it is in the way", path));
  }

  struct Write {
    std::string path;
    Bytes bytes;
    bool keepsPrevious;
  };
  std::vector<Write> writes, copies;
  Record record = m_Record;
  bool isRestore = true;
  for (const std::string& path : changed) {
    const Bytes& bytes = m_Staged.at(path);
    const bool restores = m_Restoring.contains(path);
    writes.push_back({path, bytes, !restores});
    if (IsOwnName(fs::path(path).filename())) continue;
    isRestore = isRestore && restores;
    record[fs::path(path).filename()] = EntryOf(bytes);
    copies.push_back({CopyOf(path), bytes, false});
  }
  for (const std::string& name : m_CopiesDue) {
    const std::string path = m_Folder + "/" + name;
    Bytes bytes;
    if (std::ranges::find(changed, path) != changed.end() || m_Held.contains(path) ||
        ReadFile(path, bytes) != Look::Read)
      continue;
    record[name] = EntryOf(bytes);
    copies.push_back({CopyOf(path), std::move(bytes), false});
  }
  if (record != m_Record || m_IsRecordDue) {
    const std::string text = TextOf(record);
    writes.push_back({recordPath, Bytes(text.begin(), text.end()), !isRestore});
    copies.push_back({CopyOf(recordPath), Bytes(text.begin(), text.end()), false});
  }
  std::ranges::move(copies, std::back_inserter(writes));

  // Nothing on disk has changed until the journal is in place, so a failure before it only tidies up.
  std::string journal;
  const std::string journalPath = m_Folder + "/" + kJournalName;
  try {
    // A copy that a power cut left unwritten is told by the record and written again from its whole file, so
    // copies go without a flush of their own.
    for (const Write& write : writes) {
      WriteDurably(write.path + kNewSuffix, write.bytes, !write.path.ends_with(".copy"));
      if (!write.keepsPrevious) journal += kNoPreviousMark;
      journal += fs::path(write.path).filename().string() + "\n";
    }
    const std::string temporary = journalPath + ".tmp";
    WriteDurably(temporary, AsBytes(journal));
    if (Rename(temporary, journalPath) != 0) Fail("replace", journalPath);
    FlushFolder(m_Folder);
  } catch (...) {
    for (const Write& write : writes) unlink((write.path + kNewSuffix).c_str());
    unlink((journalPath + ".tmp").c_str());
    throw;
  }

  // From here a crash or a failure leaves the journal, and the commit is completed later.
  for (const Write& write : writes) Replace(write.path, write.keepsPrevious);
  FlushFolder(m_Folder);
  if (Unlink(journalPath) != 0) Fail("remove", journalPath);
  FlushFolder(m_Folder);
  m_Record = std::move(record);
  m_Staged.clear();
  m_Restoring.clear();
  m_CopiesDue.clear();
  m_IsRecordDue = false;
}

void SaveFolder::Recover() {
  const Descriptor lock(m_Folder, O_RDONLY | O_DIRECTORY);
  if (lock.Number() >= 0) flock(lock.Number(), LOCK_EX);
  RollForward();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file(error) && (name.ends_with(kNewSuffix) || name.ends_with(".tmp")))
      Unlink(entry.path());
  }
}

void SaveFolder::RollForward() {
  const std::string journalPath = m_Folder + "/" + kJournalName;
  std::error_code error;
  if (!fs::is_regular_file(journalPath, error)) return;
  const Descriptor file(journalPath, O_RDONLY);
  Bytes names;
  if (!file.IsOpen() || !file.ReadAll(names)) Fail("read", journalPath);
  const std::string_view text = AsText(names);
  bool isRecordReplaced = false;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    std::string name(text.substr(start, end - start));
    const bool keepsPrevious = !name.starts_with(kNoPreviousMark);
    if (!keepsPrevious) name.erase(0, 1);
    if (name.empty() || name.find('/') != std::string::npos) continue;
    const std::string path = m_Folder + "/" + name;
    if (fs::is_regular_file(path + kNewSuffix, error)) {
      if (keepsPrevious && !IsMissing(path)) KeepPrevious(path);
      if (Rename(path + kNewSuffix, path) != 0) Fail("replace", path);
      isRecordReplaced = isRecordReplaced || name == kRecordName;
    }
  }
  FlushFolder(m_Folder);
  if (Unlink(journalPath) != 0) Fail("remove", journalPath);
  Console::Info("存档已按日志补全");
  // A commit that failed half-way is now complete, and the next one builds on its record.
  if (isRecordReplaced) {
    Bytes bytes;
    if (ReadFile(m_Folder + "/" + kRecordName, bytes) == Look::Read) {
      if (auto record = RecordIn(bytes)) m_Record = std::move(*record);
    }
  }
}

void SaveFolder::Check() {
  const std::string recordPath = m_Folder + "/" + kRecordName;
  std::optional<Record> record, copy;
  for (const auto& [path, read] : {std::pair(recordPath, &record), std::pair(CopyOf(recordPath), &copy)}) {
    Bytes bytes;
    const Look look = ReadFile(path, bytes);
    if (look == Look::Unopenable) {
      Console::Error(fmt::format("存档无法打开，保持原样：{}", path));
      Hold(recordPath);
      Tell(kCannotOpenNotice);
      return;
    }
    if (look == Look::Read) *read = RecordIn(bytes);
  }
  if (!record && !copy) {
    if (!IsMissing(recordPath)) Console::Error("存档记录已损坏，按现有文件重新记录");
    // A folder from before records were kept, or one whose record is lost both ways: its stored objects and
    // JSON files are taken as they are, and the next commit records them. Other files, such as a lock, are
    // not the game's writes and are left out.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
      const std::string name = entry.path().filename();
      // One too large for the game to have written is its readers' to set aside, unread.
      if (!entry.is_regular_file(error) || IsOwnName(name) ||
          !(name.ends_with(".bytes") || name.ends_with(".json")) || entry.file_size(error) > kMostBytes)
        continue;
      Bytes bytes;
      if (ReadFile(entry.path(), bytes) == Look::Read) {
        m_Record[name] = EntryOf(bytes);
        m_CopiesDue.insert(name);
      }
    }
    if (!m_Record.empty()) m_IsRecordDue = m_HasNew = true;
    return;
  }
  m_Record = record ? *record : *copy;
  if (!record || !copy || *record != *copy) {
    Console::Error("存档记录已损坏，已按副本修复");
    m_IsRecordDue = m_HasNew = true;
  }

  std::vector<std::pair<std::string, Bytes>> fromCopies;
  std::vector<std::string> lost;
  for (const auto& [name, entry] : m_Record) {
    const std::string path = m_Folder + "/" + name;
    Bytes bytes;
    const Look look = ReadFile(path, bytes, entry.size);
    if (look == Look::Unopenable) {
      Console::Error(fmt::format("存档无法打开，保持原样：{}", path));
      Hold(path);
      Tell(kCannotOpenNotice);
      continue;
    }
    // A missing file reads as an empty one.
    const bool isWhole = look != Look::OtherSize && EntryOf(bytes) == entry;
    Bytes copied;
    const Look copyLook = ReadFile(CopyOf(path), copied, entry.size);
    const bool isCopyWhole = copyLook == Look::Read && EntryOf(copied) == entry;
    if (isWhole) {
      if (!isCopyWhole) m_CopiesDue.insert(name), m_HasNew = true;
    } else if (isCopyWhole) {
      fromCopies.emplace_back(name, std::move(copied));
    } else if (copyLook == Look::Unopenable) {
      // The committed bytes are likely in the copy, so the file is neither started anew nor taken back.
      Console::Error(fmt::format("存档无法打开，保持原样：{}", CopyOf(path)));
      Hold(path);
      Tell(kCannotOpenNotice);
    } else {
      lost.push_back(name);
    }
  }
  if (fromCopies.empty() && lost.empty()) return;

  if (!lost.empty() && GoBack(m_Record)) {
    Console::Error("存档的最后一次写入无法恢复，已整体退回上一次");
    Tell(kRestoredNotice);
    return;
  }
  for (auto& [name, bytes] : fromCopies) {
    Console::Error(fmt::format("存档 {} 已损坏，已按上次写入恢复", name));
    SetAside(m_Folder + "/" + name);
    StageRestore(name, std::move(bytes));
  }
  // Started anew rather than taken from an older commit alone.
  for (const std::string& name : lost) {
    Console::Error(fmt::format("存档 {} 已损坏且没有完好的副本", name));
    SetAside(m_Folder + "/" + name);
    m_Restoring.insert(m_Folder + "/" + name);
  }
  Tell(lost.empty() ? kRestoredNotice : kLostNotice);
}

bool SaveFolder::GoBack(const Record& last) {
  Bytes bytes;
  const std::string recordPath = m_Folder + "/" + kRecordName;
  if (ReadFile(PreviousOf(recordPath), bytes) != Look::Read) return false;
  const std::optional<Record> earlier = RecordIn(bytes);
  if (!earlier) return false;
  std::map<std::string, Bytes> found;
  for (const auto& [name, entry] : *earlier) {
    const std::string path = m_Folder + "/" + name;
    if (m_Held.contains(path)) return false;
    for (const std::string& candidate : {path, CopyOf(path), PreviousOf(path)}) {
      if (Holds(candidate, entry, bytes)) {
        found[name] = std::move(bytes);
        break;
      }
    }
    if (!found.contains(name)) return false;
  }
  // Files first written by the last commit are emptied, which their readers take as never written.
  for (const auto& [name, entry] : last) {
    if (!found.contains(name) && !m_Held.contains(m_Folder + "/" + name)) found[name] = {};
  }
  for (auto& [name, target] : found) {
    const std::string path = m_Folder + "/" + name;
    const auto before = last.find(name);
    if (before != last.end() && !Holds(path, before->second, bytes)) SetAside(path);
    if (DiskHolds(path, target)) {
      m_CopiesDue.insert(name);
      m_Staged.erase(path);
    } else {
      StageRestore(name, std::move(target));
    }
  }
  m_IsRecordDue = m_HasNew = true;
  return true;
}

void SaveFolder::StageRestore(const std::string& name, Bytes bytes) {
  const std::string path = m_Folder + "/" + name;
  Stage(path, bytes);
  m_Restoring.insert(path);
}

}  // namespace orvane
