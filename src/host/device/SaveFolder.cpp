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

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewSuffix = ".new";
constexpr auto kRetryPeriod = std::chrono::seconds(1);

int s_ExitBefore = 0;
int s_Replacements = 0;

struct CommitError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw CommitError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)));
}

void WriteDurably(const std::string& path, ByteView bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("create", path);
  if (!file.WriteAll(bytes)) Fail("write", path);
  if (fsync(file.Number()) != 0) Fail("flush", path);
}

void FlushFolder(const std::string& folder) {
  const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
  if (descriptor.Number() < 0 || fsync(descriptor.Number()) != 0) Fail("flush", folder);
}

bool IsRegularOrMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

bool IsMissing(const std::string& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

bool DiskHolds(const std::string& path, ByteView bytes) {
  std::error_code error;
  if (fs::file_size(path, error) != bytes.size() || error) return false;
  const Descriptor file(path, O_RDONLY);
  if (file.Number() < 0) return false;
  Bytes present(bytes.size());
  size_t done = 0;
  while (done < present.size()) {
    const ssize_t count = read(file.Number(), present.data() + done, present.size() - done);
    if (count <= 0) return false;
    done += count;
  }
  return std::ranges::equal(present, bytes);
}

// The old file stays reachable under its previous-generation name; a failure here costs only that copy.
void KeepPrevious(const std::string& path) {
  const std::string previous = SaveFolder::PreviousOf(path), link = previous + kNewSuffix;
  unlink(link.c_str());
  if (::link(path.c_str(), link.c_str()) == 0 && rename(link.c_str(), previous.c_str()) != 0)
    unlink(link.c_str());
}

void Replace(const std::string& path) {
  if (++s_Replacements == s_ExitBefore) _exit(86);
  if (!IsMissing(path)) KeepPrevious(path);
  if (rename((path + kNewSuffix).c_str(), path.c_str()) != 0) Fail("replace", path);
}

}  // namespace

SaveFolder::SaveFolder(std::string folder) : m_Folder(fs::absolute(folder).lexically_normal()) {
  while (m_Folder.size() > 1 && m_Folder.ends_with('/')) m_Folder.pop_back();
  try {
    Recover();
  } catch (const std::exception& error) {
    Console::Error(fmt::format("存档恢复失败：{}", error.what()));
  }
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

void SaveFolder::Forget(const std::string& path) { m_Staged.erase(fs::absolute(path).lexically_normal()); }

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

void SaveFolder::Tell(std::string text) {
  Console::Warning(text);
  if (SaveFolder* folder = Find()) folder->m_Notices.push_back(std::move(text));
}

std::vector<std::string> SaveFolder::TakeNotices() {
  SaveFolder* folder = Find();
  return folder ? std::exchange(folder->m_Notices, {}) : std::vector<std::string>();
}

void SaveFolder::ExitBeforeReplacement(int number) {
  s_ExitBefore = number > 0 ? s_Replacements + number : 0;
}

int SaveFolder::Replacements() { return s_Replacements; }

void SaveFolder::CommitOrThrow() {
  // Replacing a file that could not be read might lose it, and committing the rest without it would store a
  // grant's mark without the grant.
  for (const auto& [path, bytes] : m_Staged) {
    if (m_Held.contains(path))
      throw CommitError(fmt::format("{} could not be read, so it is not replaced", path));
  }
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : m_Staged) {
    if (!DiskHolds(path, bytes)) changed.push_back(path);
  }
  if (changed.empty()) {
    m_Staged.clear();
    return;
  }

  std::error_code error;
  fs::create_directories(m_Folder, error);
  if (error) Fail("create", m_Folder, error.value());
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

  // Nothing on disk has changed until the journal is in place, so a failure before it only tidies up.
  std::string journal;
  try {
    for (const std::string& path : changed) {
      WriteDurably(path + kNewSuffix, m_Staged.at(path));
      journal += fs::path(path).filename().string() + "\n";
    }
    const std::string journalPath = m_Folder + "/" + kJournalName, temporary = journalPath + ".tmp";
    WriteDurably(temporary, AsBytes(journal));
    if (rename(temporary.c_str(), journalPath.c_str()) != 0) Fail("replace", journalPath);
    FlushFolder(m_Folder);
  } catch (...) {
    for (const std::string& path : changed) unlink((path + kNewSuffix).c_str());
    unlink((m_Folder + "/" + kJournalName + ".tmp").c_str());
    throw;
  }

  // From here a crash or a failure leaves the journal, and the commit is completed later.
  for (const std::string& path : changed) Replace(path);
  FlushFolder(m_Folder);
  const std::string journalPath = m_Folder + "/" + kJournalName;
  if (unlink(journalPath.c_str()) != 0) Fail("remove", journalPath);
  FlushFolder(m_Folder);
  m_Staged.clear();
}

void SaveFolder::Recover() {
  const Descriptor lock(m_Folder, O_RDONLY | O_DIRECTORY);
  if (lock.Number() >= 0) flock(lock.Number(), LOCK_EX);
  RollForward();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, error)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file(error) && (name.ends_with(kNewSuffix) || name.ends_with(".tmp")))
      unlink(entry.path().c_str());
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
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    const std::string name(text.substr(start, end - start));
    if (name.empty() || name.find('/') != std::string::npos) continue;
    const std::string path = m_Folder + "/" + name;
    if (fs::is_regular_file(path + kNewSuffix, error)) {
      if (!IsMissing(path)) KeepPrevious(path);
      if (rename((path + kNewSuffix).c_str(), path.c_str()) != 0) Fail("replace", path);
    }
  }
  FlushFolder(m_Folder);
  if (unlink(journalPath.c_str()) != 0) Fail("remove", journalPath);
  Console::Info("存档已按日志补全");
}

}  // namespace orvane
