#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

struct GiftPackBaseData {
  int Id = 0;
  DateTime PurchaseTime;
  DateTime UnlockTime;     // Start of the current offer window.
  bool IsRefresh = false;  // The window has not been announced yet.

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.GiftPackBaseData");
  static void DescribeFields(auto&& field) {
    field("Id", &GiftPackBaseData::Id);
    field("PurchaseTime", &GiftPackBaseData::PurchaseTime);
    field("UnlockTime", &GiftPackBaseData::UnlockTime);
    field("IsRefresh", &GiftPackBaseData::IsRefresh);
  }
};

// The gift packs' offer windows and the day's advert offers.
// A pack is on offer for `ApperTime` hours from its unlock time, which then moves on in steps of
// `DisappearTime`.
class LocalShopData : public LocalData<LocalShopData> {
 public:
  static constexpr int kFirstChargePack = 0;  // Ids in the table of packs.
  static constexpr int kDailyPack = 1;

  void InitDefaults();

  bool IsShowPayment() const { return true; }
  // Starts afresh each day.
  int RemainAdTimes();
  void SetRemainAdTimes(int times);

  const std::vector<GiftPackBaseData>& GiftPackBaseDataList() const { return m_GiftPackBaseDataList; }
  // The first question about a pack opens its first window.
  DateTime GetGiftPackUnLockTime(int id);
  DateTime GetGiftPackPurchaseTime(int id);
  // Throws std::out_of_range for an id that the table lacks.
  void UserBuyGiftPack(int id);

  // These two also move a window that has passed.
  bool IsUserHasOnlyOneGiftToBuy();
  bool IsUserHasEveryDayGiftToBuy();
  bool IsUserHadPurchaseOnlyOne();
  // True once for each window, while it is open.
  bool IsOnlyOneGiftFresh();
  bool IsEveryDayGiftFresh();

  bool IsEndFirstChargeOn() const { return m_IsEndFirstChargeOn; }
  void SetIsEndFirstChargeOn(bool value) { Store(m_IsEndFirstChargeOn, value); }
  bool IsTodayGiftEndOn() const { return m_IsTodayGiftEndOn; }
  void SetIsTodayGiftEndOn(bool value) { Store(m_IsTodayGiftEndOn, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalShopData");
  static void DescribeFields(auto&& field) {
    field("m_GiftPackBaseDataList", &LocalShopData::m_GiftPackBaseDataList);
    field("m_RemainAdTimes", &LocalShopData::m_RemainAdTimes);
    field("m_IsEndFirstChargeOn", &LocalShopData::m_IsEndFirstChargeOn);
    field("m_IsTodayGiftEndOn", &LocalShopData::m_IsTodayGiftEndOn);
    field("m_LastAdTime", &LocalShopData::m_LastAdTime);
  }

 private:
  GiftPackBaseData* FindPack(int id);
  GiftPackBaseData& OpenPack(int id);
  bool RollPassedWindow(const GiftPackData& row, GiftPackBaseData& pack);
  bool TakeRefresh(int id);

  std::vector<GiftPackBaseData> m_GiftPackBaseDataList;
  int m_RemainAdTimes = 0;
  bool m_IsEndFirstChargeOn = false;  // The offer was bought, or its expiry shown.
  bool m_IsTodayGiftEndOn = false;    // Likewise.
  DateTime m_LastAdTime;
};

}  // namespace orvane
