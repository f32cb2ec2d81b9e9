#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// The seven-day sign-in. A missed day does not break the cycle.
class LocalSignData : public LocalData<LocalSignData> {
 public:
  static constexpr int kCycleDays = 7;

  void BringIntoRange() { m_SignCount = std::clamp(m_SignCount, 0, kCycleDays - 1); }

  // Sign-ins done in the current cycle; the seventh starts the next.
  int SignCount() const { return m_SignCount; }
  void SetSignCount(int count) { Store(m_SignCount, count == kCycleDays ? 0 : count); }

  bool IsSignToday() const { return m_IsSignToday && m_LastSignTime.IsToday(); }
  // Setting it counts a sign-in.
  void SetIsSignToday(bool isSigned) {
    m_IsSignToday = isSigned;
    if (isSigned) m_LastSignTime = DateTime::Now();
    SetSignCount(m_SignCount + isSigned);
  }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalSignData");
  static void DescribeFields(auto&& field) {
    field("m_IsSignToday", &LocalSignData::m_IsSignToday);
    field("m_LastSignTime", &LocalSignData::m_LastSignTime);
    field("m_SignCount", &LocalSignData::m_SignCount);
  }

 private:
  bool m_IsSignToday = false;
  DateTime m_LastSignTime;
  int m_SignCount = 0;
};

}  // namespace orvane
