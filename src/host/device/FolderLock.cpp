#include "host/device/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "host/core/Console.h"

namespace orvane {

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string path = folder + "/" + kFileName;
  // A lock file that only this user may write is still a lock to open for reading.
  m_Descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (m_Descriptor < 0) m_Descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (m_Descriptor < 0) {
    Console::Warning(fmt::format("存档文件夹无法加锁：{}: {}", path, std::strerror(errno)));
    return;
  }
  int result;
  while ((result = flock(m_Descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return;
  const int number = errno;
  close(std::exchange(m_Descriptor, -1));
  if (number == EWOULDBLOCK)
    throw FolderInUse(
        fmt::format("游戏已经在另一个窗口中运行，并在使用这份存档：\n{}\n请关闭那个窗口后再打开。", folder));
  Console::Warning(fmt::format("存档文件夹无法加锁：{}: {}", path, std::strerror(number)));
}

FolderLock::~FolderLock() {
  if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace orvane
