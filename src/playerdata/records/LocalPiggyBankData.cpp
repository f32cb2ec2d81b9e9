/*
 * Derives the bank's cap, price and coins per win from a tier chosen by its level, and its
 * visibility from a stored start time. Checking visibility may move that start and write the
 * record, and asking for a win's coins does the same check. A purchase or an expiry empties the
 * bank and moves the start by 12 hours, but only a purchase raises the level.
 */
#include "playerdata/records/LocalPiggyBankData.h"

#include "platform/payment/PaymentSDK.h"

namespace orvane {
namespace {

constexpr std::chrono::hours kShowing(LocalPiggyBankData::kShowingTime);
constexpr std::chrono::hours kStep(LocalPiggyBankData::kDisappearingTime);

struct Tier {
  int middleMark;
  int cap;
  int price;
  int coinsPerWin;
};

constexpr Tier kTiers[] = {{3000, 7500, 3, 300}, {6000, 15000, 6, 600}, {12000, 30000, 12, 1200}};

// Levels past the table keep the last tier: level 5 becomes index 2, with a cap of 30000.
const Tier& TierOf(int level) { return kTiers[std::clamp<int>(level, 0, std::size(kTiers) - 1)]; }

}  // namespace

void LocalPiggyBankData::InitDefaults() {
  m_ShowTime = DateTime::Now();
  m_IsRefresh = true;
}

void LocalPiggyBankData::BringIntoRange() {
  // One below the largest int, so that a delivery can still add one to a loaded level. The level
  // comes first because the cap on the next line depends on it.
  m_CurLevel = std::clamp(m_CurLevel, 0, INT32_MAX - 1);
  m_CurCoinCount = std::min(m_CurCoinCount, CurMaxCoinCount());
}

void LocalPiggyBankData::SetCurCoinCount(int coins) {
  // At level 0, 7400 coins plus a win's 300 make 7700 and are stored as 7500, so IsFull can test
  // for equality.
  Store(m_CurCoinCount, std::min(coins, CurMaxCoinCount()));
}

int LocalPiggyBankData::CurMaxCoinCount() const { return TierOf(m_CurLevel).cap; }

std::array<int, 3> LocalPiggyBankData::GetProgressCoins() const {
  return {0, TierOf(m_CurLevel).middleMark, CurMaxCoinCount()};
}

int LocalPiggyBankData::CurLevelPrice() const { return TierOf(m_CurLevel).price; }

std::string LocalPiggyBankData::GoodId() const {
  return fmt::format("com.orvane._piggybank_{}", CurLevelPrice());
}

std::string LocalPiggyBankData::GoodName() const { return fmt::format("{}元金币保险箱x1", CurLevelPrice()); }

bool LocalPiggyBankData::IsPiggyBankOn() {
  const DateTime now = DateTime::Now();
  // Periods start every 72 hours: 60 shown, then hidden until the next 12-hour step after the end. A late
  // look still finds the period that is running: the latest start not after now, or the next if that one has
  // ended.
  if (now - m_ShowTime > kShowing) {
    constexpr TimeSpan kPeriod = kShowing + kStep;
    // At hour 200 this gives 144, a period with 4 hours left to run. At hour 210 it gives 144 too,
    // but 66 hours have passed since, so the start becomes 216 and the bank stays hidden for 6
    // hours.
    DateTime start = m_ShowTime + kPeriod * ((now - m_ShowTime) / kPeriod);
    if (now - start >= kShowing) start = start + kPeriod;
    SetShowTime(start);
  }
  const TimeSpan age = now - m_ShowTime;
  if (age < TimeSpan::zero() || age >= kShowing) return false;
  if (m_IsEndPopUp) SetIsEndPopUp(false);
  return true;
}

int LocalPiggyBankData::GetPiggyBankPassCoin() {
  return IsPiggyBankOn() && !IsFull() ? TierOf(m_CurLevel).coinsPerWin : 0;
}

int LocalPiggyBankData::MostPassCoins() {
  return std::ranges::max(kTiers, {}, &Tier::coinsPerWin).coinsPerWin;
}

void LocalPiggyBankData::BuyPiggyBank(Callback<> delivered) {
  // The record outlives every payment of the run.
  PaymentSDK::Ins()->Pay(GoodName(), GoodId(), Callback<>::Unowned([this, coins = m_CurCoinCount, delivered] {
                           DeliverPiggyBank(coins);
                           delivered();
                         }));
}

void LocalPiggyBankData::DeliverPiggyBank(int coins) {
  UserDataManager::Award::GetAward({{PropType::Coin, coins}}, false);
  // Coins and level change in memory only, until SetShowTime below writes them with the new start.
  m_CurCoinCount = 0;
  ++m_CurLevel;
  SetShowTime(m_ShowTime + kStep);
}

void LocalPiggyBankData::ExpirePiggyBank() {
  m_CurCoinCount = 0;
  m_IsProgress1Show = m_IsProgress2Show = false;
  m_IsRefresh = true;
  SetShowTime(m_ShowTime + kStep);
}

bool LocalPiggyBankData::IsRefresh() {
  if (!m_IsRefresh) return false;
  SetIsRefresh(false);
  return true;
}

bool LocalPiggyBankData::IsTodayPopUp() {
  if (m_IsTodayPopUp && !m_LastPopUpTime.IsToday()) Store(m_IsTodayPopUp, false);
  return m_IsTodayPopUp;
}

void LocalPiggyBankData::SetIsTodayPopUp(bool isShown) {
  if (isShown) m_LastPopUpTime = DateTime::Now();
  Store(m_IsTodayPopUp, isShown);
}

}  // namespace orvane
