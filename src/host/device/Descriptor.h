/*
 * Wraps a POSIX file descriptor that the constructor opens and the destructor closes, with loops
 * that carry a whole read or write through. A failure shows in IsOpen or in a false result, and
 * errno then holds the reason.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "host/core/Bytes.h"

namespace orvane {

// An open file of the device's, closed with its owner. Only the file layers of host/device use it.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  // A copy would close the same number a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(m_Number);
  }

  bool IsOpen() const { return m_Number >= 0; }
  int Number() const { return m_Number; }

  bool ReadAll(Bytes& bytes) const {
    std::uint8_t block[1 << 16];
    // Zero is the end of the file; a call interrupted by a signal is repeated.
    while (const ssize_t count = read(m_Number, block, sizeof block)) {
      if (count > 0) bytes.insert(bytes.end(), block, block + count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

  bool WriteAll(ByteView bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(m_Number, bytes.data(), bytes.size());
      // The system may take only part of the bytes, so the rest goes in the next round.
      if (count > 0) bytes = bytes.subspan(count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

 private:
  int m_Number;
};

}  // namespace orvane
