/*
 * Resets the day's share counts when they are read on a later day, and grants the my-app reward.
 */
#include "playerdata/records/LocalWXShareData.h"

namespace orvane {
namespace {

constexpr int kMyAppCoins = 1000;

}  // namespace

int LocalWXShareData::TodayShareCount() {
  if (!m_LastShareTime.IsToday()) SetTodayShareCount(0);
  return m_TodayShareCount;
}

int LocalWXShareData::ShareSuccessCount() {
  if (!m_LastShareTime.IsToday()) {
    m_TodayShareCount = m_ShareSuccessCount = 0;
    // The stamp covers both counts, so both are zeroed before it.
    SetLastShareTime(DateTime::Now());
  }
  return m_ShareSuccessCount;
}

void LocalWXShareData::SetShareSuccessCount(int count) {
  // Read through the getter, before the new stamp: after it, yesterday's count would pass for
  // today's.
  m_TodayShareCount = TodayShareCount() + 1;
  m_ShareSuccessCount = count;
  SetLastShareTime(DateTime::Now());
}

int LocalWXShareData::GroupShareProgress() {
  if (!m_LastGroupShareTime.IsToday()) SetGroupShareProgress(0);
  return m_GroupShareProgress;
}

void LocalWXShareData::SetGroupShareProgress(int progress) {
  m_GroupShareProgress = progress;
  SetLastGroupShareTime(DateTime::Now());
}

void LocalWXShareData::GetMyAppAward() {
  SetIsGetMyAppAward(true);
  UserDataManager::Award::GetAward({{PropType::Coin, kMyAppCoins}}, false);
}

}  // namespace orvane
