/*
 * Holds the player's share counts, group progress, the groups shared to and the my-app reward
 * flag. The getters of the daily counts check a time stamp first and reset what is out of date, so
 * they are not const and may change the record. Shares and group progress have separate stamps and
 * reset independently.
 */
#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// How a reward button is paid for.
enum class ShareOrAd { Share, AD };
enum class ShareButtonType { PrizeDrawButton, GetAwardButton };

constexpr StoredName StoredNameOf(ShareOrAd) { return GameClass("Orvane.Runtime.ShareOrAd"); }
constexpr StoredName StoredNameOf(ShareButtonType) { return GameClass("Orvane.Runtime.ShareButtonType"); }

// Sharing on WeChat. The counts start afresh each day.
class LocalWXShareData : public LocalData<LocalWXShareData> {
 public:
  int TodayShareCount();
  // Leaves m_LastShareTime alone: a count set while that stamp is from an earlier day is zeroed by
  // the next TodayShareCount().
  void SetTodayShareCount(int count) { Store(m_TodayShareCount, count); }
  int ShareSuccessCount();
  // Also counts one more share today.
  void SetShareSuccessCount(int count);
  int GroupShareProgress();
  // Also stamps m_LastGroupShareTime, so the progress counts as today's.
  void SetGroupShareProgress(int progress);

  const std::optional<std::string>& TodayShareGroupIdStr() const { return m_TodayShareGroupIdStr; }
  const std::optional<std::string>& TodayShareGroupIdListStr() const { return m_TodayShareGroupIdListStr; }
  bool IsOpenFromShare() const { return !m_TodayShareGroupIdStr.value_or("").empty(); }

  // The reward for adding the game to the player's apps.
  void GetMyAppAward();
  ShareOrAd GetShareOrAd(ShareButtonType) const { return ShareOrAd::AD; }

  DateTime LastShareTime() const { return m_LastShareTime; }
  // Decides whether both share counts are still valid. Stamping now without resetting them first
  // would carry an earlier day's counts into today.
  void SetLastShareTime(DateTime value) { Store(m_LastShareTime, value); }
  DateTime LastGroupShareTime() const { return m_LastGroupShareTime; }
  void SetLastGroupShareTime(DateTime value) { Store(m_LastGroupShareTime, value); }
  bool IsRecommend() const { return m_IsRecommend; }
  void SetIsRecommend(bool value) { Store(m_IsRecommend, value); }
  bool IsGetMyAppAward() const { return m_IsGetMyAppAward; }
  // Only sets the flag; GetMyAppAward sets it and grants the coins too.
  void SetIsGetMyAppAward(bool value) { Store(m_IsGetMyAppAward, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalWXShareData");
  static void DescribeFields(auto&& field) {
    field("m_ShareSuccessCount", &LocalWXShareData::m_ShareSuccessCount);
    field("m_TodayShareCount", &LocalWXShareData::m_TodayShareCount);
    field("m_LastShareTime", &LocalWXShareData::m_LastShareTime);
    field("m_IsGetMyAppAward", &LocalWXShareData::m_IsGetMyAppAward);
    field("m_IsRecommend", &LocalWXShareData::m_IsRecommend);
    field("m_TodayShareGroupIdListStr", &LocalWXShareData::m_TodayShareGroupIdListStr);
    field("m_GroupShareProgress", &LocalWXShareData::m_GroupShareProgress);
    field("m_LastGroupShareTime", &LocalWXShareData::m_LastGroupShareTime);
    field("m_ShareOrAdDic", &LocalWXShareData::m_ShareOrAdDic);
    // Described without the member's prefix. The callback receives this string and not the
    // member's name, so renaming the member leaves it unchanged.
    field("TodayShareGroupIdStr", &LocalWXShareData::m_TodayShareGroupIdStr);
  }

 private:
  int m_ShareSuccessCount = 0;
  int m_TodayShareCount = 0;
  // Shared by m_ShareSuccessCount and m_TodayShareCount.
  DateTime m_LastShareTime;
  bool m_IsGetMyAppAward = false;
  bool m_IsRecommend = false;
  std::optional<std::string> m_TodayShareGroupIdListStr;  // Joined by commas.
  int m_GroupShareProgress = 0;
  DateTime m_LastGroupShareTime;
  OrderedMap<ShareButtonType, ShareOrAd> m_ShareOrAdDic = {
      {ShareButtonType::PrizeDrawButton, ShareOrAd::Share},
      {ShareButtonType::GetAwardButton, ShareOrAd::Share}};
  std::optional<std::string> m_TodayShareGroupIdStr;  // The group that the game was opened from.
};

}  // namespace orvane
