#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// When the player is asked for a store rating.
class LocalCommentData : public LocalData<LocalCommentData> {
 public:
  // Whether to ask now; a yes is counted as a prompt shown.
  bool IsPopUp();

  // Levels ended today. The setter leaves the writing to the record's next change.
  int TodayGameTimes() { return TodaysCount(m_TodayGameTimes, m_LastGameTime); }
  void SetTodayGameTimes(int times) { m_TodayGameTimes = times; }
  int TodayPopUpTimes() { return TodaysCount(m_TodayPopUptimes, m_LastPopUpTime); }
  void SetTodayPopUpTimes(int times) { Store(m_TodayPopUptimes, times); }

  int TotalPopUpTimes() const { return m_TotalPopUpTimes; }
  void SetTotalPopUpTimes(int value) { Store(m_TotalPopUpTimes, value); }
  bool IsComment() const { return m_IsComment; }
  void SetIsComment(bool value) { Store(m_IsComment, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalCommentData");
  static void DescribeFields(auto&& field) {
    field("m_TodayGameTimes", &LocalCommentData::m_TodayGameTimes);
    field("m_TodayPopUptimes", &LocalCommentData::m_TodayPopUptimes);
    field("m_TotalPopUpTimes", &LocalCommentData::m_TotalPopUpTimes);
    field("m_LastGameTime", &LocalCommentData::m_LastGameTime);
    field("m_LastPopUpTime", &LocalCommentData::m_LastPopUpTime);
    field("m_IsComment", &LocalCommentData::m_IsComment);
  }

 private:
  int TodaysCount(int& count, DateTime& day);
  const char* ReasonNotToAsk();

  int m_TodayGameTimes = 0;
  int m_TodayPopUptimes = 0;
  int m_TotalPopUpTimes = 0;
  DateTime m_LastGameTime;
  DateTime m_LastPopUpTime;
  bool m_IsComment = false;  // The player has rated.
};

}  // namespace orvane
