#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// The prize draws left today.
class LocalPrizeDrawData : public LocalData<LocalPrizeDrawData> {
 public:
  static constexpr int kDrawsPerDay = 50;

  // Draws paid for with an advert.
  int RemainFreeTime();
  void SetRemainFreeTime(int draws);
  // Draws of any kind. The setter leaves the writing to the record's next change.
  int AllRemainTime();
  void SetAllRemainTime(int draws);

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalPrizeDrawData");
  static void DescribeFields(auto&& field) {
    field("m_RemainFreeTime", &LocalPrizeDrawData::m_RemainFreeTime);
    field("m_AllRemainTime", &LocalPrizeDrawData::m_AllRemainTime);
    field("m_LastDrawTime", &LocalPrizeDrawData::m_LastDrawTime);
  }

 private:
  void RefillOnNewDay();

  int m_RemainFreeTime = 0;
  int m_AllRemainTime = kDrawsPerDay;
  DateTime m_LastDrawTime;
};

}  // namespace orvane
