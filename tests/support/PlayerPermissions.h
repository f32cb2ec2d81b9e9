#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvane {

// The superuser passes permission checks by two capabilities; with them out of effect, it is checked as a
// player would be. For any other user it changes nothing.
class PlayerPermissions {
 public:
  PlayerPermissions() {
    m_IsSaved = syscall(SYS_capget, &m_Header, m_Saved) == 0;
    if (!m_IsSaved) return;
    __user_cap_data_struct lowered[2] = {m_Saved[0], m_Saved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &m_Header, lowered);
  }
  PlayerPermissions(const PlayerPermissions&) = delete;
  PlayerPermissions& operator=(const PlayerPermissions&) = delete;
  ~PlayerPermissions() {
    if (m_IsSaved) syscall(SYS_capset, &m_Header, m_Saved);
  }

 private:
  __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_Saved[2]{};
  bool m_IsSaved = false;
};

}  // namespace orvane
