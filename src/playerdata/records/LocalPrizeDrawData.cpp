/*
 * Refills both daily counters before they are read or set, for as long as the last stamped draw is
 * not from today. Only the setters stamp it.
 */
#include "playerdata/records/LocalPrizeDrawData.h"

#include "config/GlobalDataTable.h"

namespace orvane {

void LocalPrizeDrawData::RefillOnNewDay() {
  if (m_LastDrawTime.IsToday()) return;
  m_RemainFreeTime = GlobalDataTable::Numbers().PrizeDrawFreeTime;
  Store(m_AllRemainTime, kDrawsPerDay);
}

int LocalPrizeDrawData::RemainFreeTime() {
  RefillOnNewDay();
  return m_RemainFreeTime;
}

void LocalPrizeDrawData::SetRemainFreeTime(int draws) {
  // Must come before the stamp: once the time is today's the refill is skipped, and the other
  // counter would keep its old value.
  RefillOnNewDay();
  m_LastDrawTime = DateTime::Now();
  Store(m_RemainFreeTime, draws);
}

int LocalPrizeDrawData::AllRemainTime() {
  RefillOnNewDay();
  return m_AllRemainTime;
}

void LocalPrizeDrawData::SetAllRemainTime(int draws) {
  RefillOnNewDay();
  m_LastDrawTime = DateTime::Now();
  m_AllRemainTime = draws;
}

}  // namespace orvane
