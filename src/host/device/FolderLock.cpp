#include "host/device/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "host/core/Console.h"

namespace orvane {

FolderLock::FolderLock(const std::string& folder) : m_Folder(folder) {
  if (const int error = Take())
    Console::Warning(fmt::format("存档文件夹无法加锁：{}/{}: {}", folder, kFileName, std::strerror(error)));
}

int FolderLock::Take() {
  std::error_code error;
  std::filesystem::create_directories(m_Folder, error);
  const std::string path = m_Folder + "/" + kFileName;
  // A lock file that only this user may write is still a lock to open for reading.
  m_Descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (m_Descriptor < 0) m_Descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (m_Descriptor < 0) return errno;
  int result;
  while ((result = flock(m_Descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return 0;
  const int number = errno;
  close(std::exchange(m_Descriptor, -1));
  if (number == EWOULDBLOCK)
    throw FolderInUse(fmt::format(
        "游戏已经在另一个窗口中运行，并在使用这份存档：\n{}\n请关闭那个窗口后再打开。", m_Folder));
  return number;
}

// Quiet, as a folder that cannot be locked was told of at the start and its commits are retried every second.
void FolderLock::Renew() {
  struct stat held{}, there{};
  if (m_Descriptor >= 0 && fstat(m_Descriptor, &held) == 0 &&
      stat((m_Folder + "/" + kFileName).c_str(), &there) == 0 && held.st_dev == there.st_dev &&
      held.st_ino == there.st_ino)
    return;
  const int previous = std::exchange(m_Descriptor, -1);
  try {
    Take();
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
