#pragma once

#include <array>

#include "host/core/Callback.h"
#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// The piggy bank, which fills as levels are won and is emptied by buying it.
// It shows for 60 hours, hides until the next 12-hour step, and shows again with its coins: a period every 72
// hours.
class LocalPiggyBankData : public LocalData<LocalPiggyBankData> {
 public:
  static constexpr int kShowingTime = 60;  // Hours, as is the next.
  static constexpr int kDisappearingTime = 12;

  void InitDefaults();
  void BringIntoRange();

  int CurCoinCount() const { return m_CurCoinCount; }
  // Capped at CurMaxCoinCount.
  void SetCurCoinCount(int coins);

  // What the bank's level gives and costs.
  int CurMaxCoinCount() const;
  bool IsFull() const { return m_CurCoinCount == CurMaxCoinCount(); }
  std::array<int, 3> GetProgressCoins() const;
  int CurLevelPrice() const;
  std::string GoodId() const;
  std::string GoodName() const;

  // Also moves a period that has passed.
  bool IsPiggyBankOn();
  // What a won level adds now, and the most it ever adds.
  int GetPiggyBankPassCoin();
  static int MostPassCoins();
  // `delivered` runs after the coins have been granted, and not if the payment fails.
  void BuyPiggyBank(Callback<> delivered = nullptr);
  // Grants `coins` as a completed purchase, and starts the next bank.
  void DeliverPiggyBank(int coins);
  void ExpirePiggyBank();

  // True once for each new period: reading clears it.
  bool IsRefresh();
  void SetIsRefresh(bool isRefresh) { Store(m_IsRefresh, isRefresh); }
  // Clears itself on a new day.
  bool IsTodayPopUp();
  void SetIsTodayPopUp(bool isShown);

  int CurLevel() const { return m_CurLevel; }
  void SetCurLevel(int value) { Store(m_CurLevel, value); }
  DateTime ShowTime() const { return m_ShowTime; }
  void SetShowTime(DateTime value) { Store(m_ShowTime, value); }
  bool IsProgress1Show() const { return m_IsProgress1Show; }
  void SetIsProgress1Show(bool value) { Store(m_IsProgress1Show, value); }
  bool IsProgress2Show() const { return m_IsProgress2Show; }
  void SetIsProgress2Show(bool value) { Store(m_IsProgress2Show, value); }
  bool IsEndPopUp() const { return m_IsEndPopUp; }
  void SetIsEndPopUp(bool value) { Store(m_IsEndPopUp, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalPiggyBankData");
  static void DescribeFields(auto&& field) {
    field("m_CurLevel", &LocalPiggyBankData::m_CurLevel);
    field("m_CurCoinCount", &LocalPiggyBankData::m_CurCoinCount);
    field("m_IsRefresh", &LocalPiggyBankData::m_IsRefresh);
    field("m_IsTodayPopUp", &LocalPiggyBankData::m_IsTodayPopUp);
    field("m_IsProgress1Show", &LocalPiggyBankData::m_IsProgress1Show);
    field("m_IsProgress2Show", &LocalPiggyBankData::m_IsProgress2Show);
    field("m_IsEndPopUp", &LocalPiggyBankData::m_IsEndPopUp);
    field("m_LastPopUpTime", &LocalPiggyBankData::m_LastPopUpTime);
    field("m_ShowTime", &LocalPiggyBankData::m_ShowTime);
  }

 private:
  int m_CurLevel = 0;
  int m_CurCoinCount = 0;
  bool m_IsRefresh = false;
  bool m_IsTodayPopUp = false;
  bool m_IsProgress1Show = false;  // The middle mark was announced.
  bool m_IsProgress2Show = false;  // The full mark was announced.
  bool m_IsEndPopUp = false;       // The end of the period was announced.
  DateTime m_LastPopUpTime;
  DateTime m_ShowTime;  // Start of the current period.
};

}  // namespace orvane
