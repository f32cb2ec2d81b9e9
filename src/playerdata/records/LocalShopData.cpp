/*
 * Keeps the day's remaining adverts and the offer windows of the gift packs. OpenPack creates a
 * pack's entry on demand and RollPassedWindow moves an ended window on; both ToBuy questions run
 * them before testing for an offer, so asking can change the record. The Fresh methods build on
 * those questions and use up IsRefresh.
 */
#include "playerdata/records/LocalShopData.h"

#include "config/GlobalDataTable.h"
#include "framework/log/Log.h"

namespace orvane {
namespace {

using std::chrono::hours;

constexpr int kDefaultAdTimes = 5;

const MapTable<GiftPackData>& Packs() { return *GlobalDataTable::Tables()->TbGiftPackData; }

int AdTimesPerDay() {
  const auto& rows = GlobalDataTable::Tables()->TbShopCoinData->DataList();
  // The first row alone decides; 5 stands in when the table is empty or that row has no value.
  return rows.empty() ? kDefaultAdTimes : rows.front().Times.value_or(kDefaultAdTimes);
}

bool IsWindowOpen(const GiftPackData& row, DateTime start) {
  const DateTime now = DateTime::Now();
  // The end is exclusive: with an ApperTime of 2 and a start at 08:00, the window is open at 09:59
  // and closed at 10:00.
  return now >= start && now - start < hours(row.ApperTime);
}

}  // namespace

void LocalShopData::InitDefaults() { m_RemainAdTimes = AdTimesPerDay(); }

int LocalShopData::RemainAdTimes() {
  if (!m_LastAdTime.IsToday()) SetRemainAdTimes(AdTimesPerDay());
  return m_RemainAdTimes;
}

void LocalShopData::SetRemainAdTimes(int times) {
  // The stamp marks the count as today's; without it, the next RemainAdTimes() would reset the
  // count again.
  m_LastAdTime = DateTime::Now();
  Store(m_RemainAdTimes, times);
}

GiftPackBaseData* LocalShopData::FindPack(int id) {
  const auto found = std::ranges::find(m_GiftPackBaseDataList, id, &GiftPackBaseData::Id);
  return found == m_GiftPackBaseDataList.end() ? nullptr : &*found;
}

// The reference points into the vector, so opening a further new pack may invalidate it.
GiftPackBaseData& LocalShopData::OpenPack(int id) {
  GiftPackBaseData* pack = FindPack(id);
  if (!pack) pack = &m_GiftPackBaseDataList.emplace_back(GiftPackBaseData{.Id = id, .IsRefresh = true});
  if (pack->UnlockTime.IsNever()) Store(pack->UnlockTime, DateTime::Now());
  return *pack;
}

DateTime LocalShopData::GetGiftPackUnLockTime(int id) { return OpenPack(id).UnlockTime; }

DateTime LocalShopData::GetGiftPackPurchaseTime(int id) {
  const GiftPackBaseData* pack = FindPack(id);
  return pack ? pack->PurchaseTime : DateTime();
}

void LocalShopData::UserBuyGiftPack(int id) {
  const GiftPackData& row = Packs().Get(id);
  // Comes after the table lookup, so an id that throws there leaves no entry behind.
  GiftPackBaseData& pack = OpenPack(id);
  pack.PurchaseTime = DateTime::Now();
  if (row.Style.LimitType == GiftPackLimitType::EveryDay) {
    // Buying closes the window at once: the next one starts DisappearTime hours after the
    // purchase.
    pack.UnlockTime = pack.PurchaseTime + hours(row.DisappearTime);
  }
  Write();
}

// Windows start every `DisappearTime` hours, so a late look still finds the window that is open: the start
// moves to the latest one not after now, and one step further only if that window has ended too.
bool LocalShopData::RollPassedWindow(const GiftPackData& row, GiftPackBaseData& pack) {
  const DateTime now = DateTime::Now();
  const hours length(std::max(row.ApperTime, 0));
  const TimeSpan age = now - pack.UnlockTime;
  if (age < length) return false;
  const hours step(std::max(row.DisappearTime, 1));
  // With ApperTime 2, DisappearTime 24 and an unlock 49 hours ago, 49 / 24 gives 2 steps; that
  // start is 1 hour old, so its window is open. At 51 hours it is 3 hours old, and the start moves
  // on to hour 72.
  DateTime start = pack.UnlockTime + step * (age / step);
  // Windows longer than their step come from a faulty table; the pack then waits for the next start.
  if (now - start >= length || step < length) start = start + step;
  pack.UnlockTime = start;
  Store(pack.IsRefresh, true);
  return true;
}

bool LocalShopData::IsUserHasOnlyOneGiftToBuy() {
  for (const GiftPackData& row : Packs().DataList()) {
    GiftPackBaseData& pack = OpenPack(row.Id);
    if (row.Style.LimitType != GiftPackLimitType::OnlyOne) continue;
    const bool isRolled = RollPassedWindow(row, pack);
    // Shifting the start back a second ends the offer a second early. A pack once bought never
    // counts again, whatever its window.
    if (IsWindowOpen(row, pack.UnlockTime - std::chrono::seconds(1)) && pack.PurchaseTime.IsNever()) {
      if (m_IsEndFirstChargeOn) SetIsEndFirstChargeOn(false);
      return true;
    }
    if (isRolled) return false;
  }
  return false;
}

bool LocalShopData::IsUserHasEveryDayGiftToBuy() {
  for (const GiftPackData& row : Packs().DataList()) {
    GiftPackBaseData& pack = OpenPack(row.Id);
    if (row.Style.LimitType != GiftPackLimitType::EveryDay) continue;
    const bool isRolled = RollPassedWindow(row, pack);
    // Needs no look at the purchase time, since UserBuyGiftPack has already moved the unlock time
    // ahead.
    if (IsWindowOpen(row, pack.UnlockTime)) {
      if (m_IsTodayGiftEndOn) SetIsTodayGiftEndOn(false);
      return true;
    }
    if (isRolled) {
      Log::Info("每日礼包剩余解锁时间：{}", TotalHours(pack.UnlockTime - DateTime::Now()));
      return false;
    }
  }
  return false;
}

bool LocalShopData::IsUserHadPurchaseOnlyOne() {
  for (const GiftPackData& row : Packs().DataList()) {
    if (row.Style.LimitType == GiftPackLimitType::OnlyOne) return !GetGiftPackPurchaseTime(row.Id).IsNever();
  }
  return false;
}

bool LocalShopData::TakeRefresh(int id) {
  GiftPackBaseData* pack = FindPack(id);
  if (!pack || !pack->IsRefresh) return false;
  Store(pack->IsRefresh, false);
  return true;
}

bool LocalShopData::IsOnlyOneGiftFresh() {
  // The order matters: the question may roll the window and set IsRefresh, and a closed window
  // must not use the flag up.
  return IsUserHasOnlyOneGiftToBuy() && TakeRefresh(kFirstChargePack);
}

bool LocalShopData::IsEveryDayGiftFresh() { return IsUserHasEveryDayGiftToBuy() && TakeRefresh(kDailyPack); }

}  // namespace orvane
