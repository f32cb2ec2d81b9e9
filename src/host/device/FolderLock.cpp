#include "host/device/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "host/core/Console.h"

namespace orvane {
namespace {

// Removes whatever is in the lock file's place that is not a plain file: a link would lock its target, or
// nothing at all.
void ClearTheWay(const std::string& path) {
  struct stat status{};
  if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
  // A folder that is not empty is moved out of the way rather than emptied.
  if (unlink(path.c_str()) == 0 || rmdir(path.c_str()) == 0 ||
      rename(path.c_str(), (path + ".moved").c_str()) == 0)
    return;
  Console::Warning(fmt::format("存档锁文件无法替换：{}: {}", path, std::strerror(errno)));
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : m_Folder(folder) {
  if (const int error = Take(true))
    Console::Warning(fmt::format("存档文件夹无法加锁：{}/{}: {}", folder, kFileName, std::strerror(error)));
}

int FolderLock::Open(const std::string& path) {
  ClearTheWay(path);
  // A lock file that only this user may write is still a lock to open for reading.
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat status{};
  if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
    close(std::exchange(descriptor, -1));
    errno = EINVAL;
  }
  return descriptor;
}

int FolderLock::Take(bool isPatient) {
  std::error_code error;
  std::filesystem::create_directories(m_Folder, error);
  const std::string path = m_Folder + "/" + kFileName;
  m_Descriptor = Open(path);
  if (m_Descriptor < 0) return errno;
  const auto giveUp = std::chrono::steady_clock::now() + (isPatient ? kPatience : kPatience * 0);
  int result;
  while ((result = flock(m_Descriptor, LOCK_EX | LOCK_NB)) != 0 &&
         (errno == EINTR || (errno == EWOULDBLOCK && std::chrono::steady_clock::now() < giveUp))) {
    if (errno == EWOULDBLOCK) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (result == 0) return 0;
  const int number = errno;
  close(std::exchange(m_Descriptor, -1));
  if (number == EWOULDBLOCK) throw FolderInUse(m_Folder);
  return number;
}

// Quiet, as a folder that cannot be locked was told of at the start and its commits are retried every second.
void FolderLock::Renew() {
  struct stat held{}, there{};
  if (m_Descriptor >= 0 && fstat(m_Descriptor, &held) == 0 &&
      lstat((m_Folder + "/" + kFileName).c_str(), &there) == 0 && held.st_dev == there.st_dev &&
      held.st_ino == there.st_ino)
    return;
  const int previous = std::exchange(m_Descriptor, -1);
  try {
    Take(false);
  } catch (const FolderInUse&) {
    m_Descriptor = previous;
    throw;
  }
  if (previous >= 0) close(previous);
}

FolderLock::~FolderLock() {
  if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace orvane
