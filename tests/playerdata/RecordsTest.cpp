/*
 * Checks the rules of the stored player records by moving a simulated clock: energy refill, daily
 * resets, sale windows, expiring tasks and the rating prompt. SetUp restarts the game and loads a
 * save, so a test begins with a new player's values, changes them through the record or Data,
 * shifts the time with MoveClock and reads again. Where a value must outlive the process, a
 * Restart comes between write and read, and the records are fetched anew after it.
 */
#include <functional>

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "playerdata/records/AllRecords.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using std::chrono::hours;
using Data = UserDataManager::Data;

class RecordsTest : public StartScreenTest {
 protected:
  void SetUp() override {
    Restart();
    LoadSave();
  }

  static const GameNumericalData& Numbers() { return GlobalDataTable::Numbers(); }
  static std::chrono::minutes Period() { return std::chrono::minutes(Numbers().EnergyRestoreTime); }
  static const GiftPackData& Pack(int id) { return GlobalDataTable::Tables()->TbGiftPackData->Get(id); }
};

TEST_F(RecordsTest, EnergyCreditsEachPeriodOnce) {
  auto& energy = Record<LocalEnergyData>();
  const int max = Numbers().EnergyMax;
  const DateTime start = DateTime::Now();
  // Spending a point moves the mark on by one period, so four points put it at start + 4 periods.
  // The first credit comes one period after the mark: nothing at 5 periods less a second, one
  // point at 5, another at 6.
  for (int spent = 1; spent <= 4; ++spent) energy.SetEnergyCount(max - spent);
  EXPECT_EQ(energy.NextEnergyTime(), start + 4 * Period());

  MoveClock(5 * Period() - 1s);
  EXPECT_EQ(energy.EnergyCount(), max - 4);
  MoveClock(1s);
  EXPECT_EQ(energy.EnergyCount(), max - 3);
  // Reading credits the point, so the mark has to move along with it, or this second read would
  // give the same period again.
  EXPECT_EQ(energy.EnergyCount(), max - 3);

  // Setting the clock back and forth neither takes nor gives.
  MoveClock(-48h);
  EXPECT_EQ(energy.EnergyCount(), max - 3);
  MoveClock(48h + Period());
  EXPECT_EQ(energy.EnergyCount(), max - 2);

  Restart({.now = "2026-02-01T00:00:00"});
  EXPECT_EQ(Record<LocalEnergyData>().EnergyCount(), max);
}

TEST_F(RecordsTest, EnergyGainsMoveTheMarkAndMayPassTheCap) {
  auto& energy = Record<LocalEnergyData>();
  const int max = Numbers().EnergyMax;
  const int eventsBefore = GameEntry::Event().EventCount();
  // Setting the count it already has adds no event. The four changes that follow add one each,
  // hence eventsBefore + 4.
  energy.SetEnergyCount(max);
  EXPECT_EQ(GameEntry::Event().EventCount(), eventsBefore);

  energy.SetEnergyCount(max - 3);
  energy.SetEnergyCount(max - 1);
  // Being 3 short put the mark 3 periods ahead, and gaining 2 takes 2 of them back.
  EXPECT_EQ(energy.NextEnergyTime(), DateTime::Now() + Period());
  energy.SetEnergyCount(max);
  energy.SetEnergyCount(max + 7);
  EXPECT_EQ(energy.EnergyCount(), max + 7);
  EXPECT_EQ(GameEntry::Event().EventCount(), eventsBefore + 4);
}

TEST_F(RecordsTest, AwardsReachEveryStoreAndAreKept) {
  const auto coins = Data::UserCoin();
  UserDataManager::Award::GetAwardNoPop({{PropType::Coin, 100},
                                         {PropType::Energy, 2},
                                         {PropType::Laser, 3},
                                         {PropType::TreasureChestKey, 2},
                                         {PropType::UnLimitEnergy, 30},
                                         {PropType::None, 9}});
  // For this type the setter adds to what is left: 30 minutes awarded and 60 set make 90. After
  // the restart part of a minute is gone and whole minutes are counted, which gives 89.
  Data::SetPropCountByType(PropType::UnLimitEnergy, 60);
  Data::SetIsCanGetNewRewardLocal(false);

  Restart({.now = "2026-01-05T10:00:30"});
  LoadSave();
  EXPECT_EQ(Data::UserCoin(), coins + 100);
  EXPECT_EQ(Data::LaserPropCount(), 3);
  EXPECT_EQ(Data::GetPropCountByType(PropType::Energy), Numbers().UserInitEnergyAmount + 2);
  EXPECT_EQ(Data::GetPropCountByType(PropType::TreasureChestKey), 2);
  EXPECT_EQ(Data::GetPropCountByType(PropType::UnLimitEnergy), 89);
  EXPECT_FALSE(Data::IsCanGetNewRewardLocal());
  MoveClock(2h);
  EXPECT_EQ(Data::GetPropCountByType(PropType::UnLimitEnergy), 0);
}

TEST_F(RecordsTest, DailyValuesStartAfreshAtMidnightAndWhenTheClockIsSetBackOverIt) {
  auto& shop = Record<LocalShopData>();
  auto& draws = Record<LocalPrizeDrawData>();
  auto& sign = Record<LocalSignData>();
  auto& battles = Record<LocalBattleData>();
  auto& bank = Record<LocalPiggyBankData>();
  auto& task = Record<LocalCollectTaskData>();
  auto& shares = Record<LocalWXShareData>();
  const auto today = [&] {
    return std::vector<int>{shop.RemainAdTimes(), draws.RemainFreeTime(),     draws.AllRemainTime(),
                            sign.IsSignToday(),   battles.BattleCount(),      bank.IsTodayPopUp(),
                            task.IsTodayPopUp(),  shares.ShareSuccessCount(), shares.TodayShareCount()};
  };
  const auto fresh = today();
  // From 10:00 this leads to 23:58. The first pass sets the values, still finds them at 23:59 and
  // steps to 00:01. The second sets them at 00:01 and steps from 00:02 back to 23:59 of the day
  // before. A reset that looked for a later date alone would miss the second.
  MoveClock(13h + 58min);
  for (const auto step : {2min, -3min}) {
    shop.SetRemainAdTimes(1);
    draws.SetAllRemainTime(1);
    draws.SetRemainFreeTime(1);
    sign.SetIsSignToday(true);
    battles.SetBattleCount(1);
    bank.SetIsTodayPopUp(true);
    task.SetIsTodayPopUp(true);
    shares.SetShareSuccessCount(1);
    MoveClock(1min);
    EXPECT_THAT(today(), testing::Each(1));
    MoveClock(step);
    EXPECT_EQ(today(), fresh);
  }

  // The two passes above signed in twice. Five more make seven, at which the count wraps to 0.
  for (int day = 3; day <= 7; ++day) sign.SetIsSignToday(true);
  EXPECT_EQ(sign.SignCount(), 0);
}

TEST_F(RecordsTest, GiftPackWindowsOpenPassAndReturn) {
  auto& shop = Record<LocalShopData>();
  const DateTime start = DateTime::Now();
  EXPECT_TRUE(shop.IsOnlyOneGiftFresh());
  EXPECT_FALSE(shop.IsOnlyOneGiftFresh());
  MoveClock(-1h);
  EXPECT_FALSE(shop.IsUserHasOnlyOneGiftToBuy());

  // DisappearTime is the length of a whole cycle and ApperTime the hours of it on sale. The 1h
  // below undoes the step back, and ten cycles plus ApperTime land on the close of a window, so
  // the next one begins at start + 11 cycles.
  const hours cycle(Pack(0).DisappearTime);
  MoveClock(1h + 10 * cycle + hours(Pack(0).ApperTime));
  EXPECT_FALSE(shop.IsUserHasOnlyOneGiftToBuy());
  EXPECT_EQ(shop.GetGiftPackUnLockTime(0), start + 11 * cycle);
  MoveClock(cycle - hours(Pack(0).ApperTime));
  EXPECT_TRUE(shop.IsOnlyOneGiftFresh());
  shop.UserBuyGiftPack(0);
  EXPECT_FALSE(shop.IsUserHasOnlyOneGiftToBuy());
  EXPECT_TRUE(shop.IsUserHadPurchaseOnlyOne());

  shop.UserBuyGiftPack(1);
  MoveClock(hours(Pack(1).DisappearTime) - 1s);
  EXPECT_FALSE(shop.IsUserHasEveryDayGiftToBuy());
  MoveClock(1s);
  EXPECT_TRUE(shop.IsUserHasEveryDayGiftToBuy());
  EXPECT_THROW(shop.UserBuyGiftPack(99), std::out_of_range);

  // A faulty table must not hang the game.
  const_cast<GiftPackData&>(Pack(1)).DisappearTime = 0;
  // With a cycle of 0, adding cycles would never reach the present. The pack counts as closed
  // instead, with an unlock time still ahead.
  MoveClock(1000h);
  EXPECT_FALSE(shop.IsUserHasEveryDayGiftToBuy());
  EXPECT_GT(shop.GetGiftPackUnLockTime(1), DateTime::Now());
}

TEST_F(RecordsTest, ALookAtAnyHourFindsTheWindowThatIsOpen) {
  auto& shop = Record<LocalShopData>();
  auto& bank = Record<LocalPiggyBankData>();
  auto& daily = const_cast<GiftPackData&>(Pack(LocalShopData::kDailyPack));
  auto& firstCharge = const_cast<GiftPackData&>(Pack(LocalShopData::kFirstChargePack));
  std::tie(daily.ApperTime, daily.DisappearTime) = std::pair(12, 24);
  std::tie(firstCharge.ApperTime, firstCharge.DisappearTime) = std::pair(48, 72);
  const DateTime start = DateTime::Now();
  struct Look {
    TimeSpan at;  // From the first look, as is the start of the window after the look.
    bool isOn;
    hours windowStart;
  };
  // The looks of one offer share a record and go forward in time, so each builds on what the one
  // before left behind. For example, the daily pack at 180h is 12 hours into the window of 168h
  // and thus closed, and its start has moved on to 192h.
  const struct {
    std::string_view name;
    std::function<bool()> isOn;
    std::function<DateTime()> windowStart;
    std::vector<Look> looks;
  } offers[] = {
      // Open from 10:00 to 22:00 and looked at every day at 11:00, then later.
      {"daily pack",
       [&] { return shop.IsUserHasEveryDayGiftToBuy(); },
       [&] { return shop.GetGiftPackUnLockTime(LocalShopData::kDailyPack); },
       {{0h, true, 0h},
        {1h, true, 0h},
        {25h, true, 24h},
        {49h, true, 48h},
        {73h, true, 72h},
        {97h, true, 96h},
        {121h, true, 120h},
        {145h, true, 144h},
        {169h, true, 168h},
        {180h, false, 192h},
        {191h, false, 192h},
        {192h, true, 192h},
        {290h, true, 288h}}},
      // On sale from a second before its start.
      {"first-charge pack",
       [&] { return shop.IsUserHasOnlyOneGiftToBuy(); },
       [&] { return shop.GetGiftPackUnLockTime(LocalShopData::kFirstChargePack); },
       {{0h, true, 0h},
        {25h, true, 0h},
        {48h - 2s, true, 0h},
        {48h - 1s, false, 0h},
        {49h, false, 72h},
        {72h - 1s, true, 72h},
        {97h, true, 72h},
        {121h, false, 144h},
        {145h, true, 144h},
        {169h, true, 144h},
        {290h, true, 288h},
        {400h, true, 360h}}},
      {"piggy bank",
       [&] { return bank.IsPiggyBankOn(); },
       [&] { return bank.ShowTime(); },
       {{0h, true, 0h},
        {25h, true, 0h},
        {49h, true, 0h},
        {59h + 59min, true, 0h},
        {60h, false, 0h},
        {73h, true, 72h},
        {97h, true, 72h},
        {121h, true, 72h},
        {133h, false, 144h},
        {145h, true, 144h},
        {169h, true, 144h},
        {250h, true, 216h}}},
  };
  for (const auto& [name, isOn, windowStart, looks] : offers) {
    for (const auto& [at, isExpectedOn, expectedStart] : looks) {
      // MoveClock takes a step, so the distance from now to the wanted moment is worked out each
      // time. Between offers it is negative and brings the clock back to the first look.
      MoveClock(std::chrono::duration_cast<std::chrono::milliseconds>(start + at - DateTime::Now()));
      const std::string look =
          fmt::format("{} at {} s", name, std::chrono::duration_cast<std::chrono::seconds>(at).count());
      EXPECT_EQ(isOn(), isExpectedOn) << look;
      EXPECT_EQ(windowStart(), start + expectedStart) << look;
    }
  }
}

TEST_F(RecordsTest, AOneTimePackOfADayInThreeKeepsItsTimings) {
  auto& shop = Record<LocalShopData>();
  auto& pack = const_cast<GiftPackData&>(Pack(LocalShopData::kFirstChargePack));
  std::tie(pack.ApperTime, pack.DisappearTime) = std::pair(24, 72);
  const DateTime start = shop.GetGiftPackUnLockTime(pack.Id);
  EXPECT_TRUE(shop.IsOnlyOneGiftFresh());
  // The 24 open hours run from a second before the window's start to a second before its end: on
  // at 72h - 1s, off at 24h - 1s. A window is fresh at the first look inside it, so 72h + 1min is
  // not fresh any more, while 150h, in the window of 144h, is.
  const struct {
    TimeSpan at;
    bool isOn;
    bool isFresh;
    hours windowStart;
  } looks[] = {{-1s, true, false, 0h},         {24h - 2s, true, false, 0h},   {24h - 1s, false, false, 0h},
               {25h, false, false, 72h},       {72h - 2s, false, false, 72h}, {72h - 1s, true, true, 72h},
               {72h + 1min, true, false, 72h}, {150h, true, true, 144h},      {170h, false, false, 216h}};
  for (const auto& [at, isOn, isFresh, windowStart] : looks) {
    MoveClock(std::chrono::duration_cast<std::chrono::milliseconds>(start + at - DateTime::Now()));
    const std::string look =
        fmt::format("at {} s", std::chrono::duration_cast<std::chrono::seconds>(at).count());
    EXPECT_EQ(shop.IsUserHasOnlyOneGiftToBuy(), isOn) << look;
    EXPECT_EQ(shop.IsOnlyOneGiftFresh(), isFresh) << look;
    EXPECT_EQ(shop.GetGiftPackUnLockTime(pack.Id), start + windowStart) << look;
  }
}

TEST_F(RecordsTest, ThePiggyBankShowsHidesAndGrows) {
  auto& bank = Record<LocalPiggyBankData>();
  const DateTime start = DateTime::Now();
  EXPECT_EQ(bank.GetPiggyBankPassCoin(), 300);
  // The bank holds 7500 at most: with 8000 set, a pass adds nothing more, and the purchase below
  // pays out 7500.
  bank.SetCurCoinCount(8000);
  EXPECT_EQ(bank.GetPiggyBankPassCoin(), 0);

  // The bank is on for 60 of 72 hours. At 60h sharp it is off but still names the old window; an
  // hour later it names the next.
  const struct {
    std::chrono::minutes at;
    bool isOn;
    hours showTime;
  } moments[] = {
      {-1min, false, 0h}, {59h + 59min, true, 0h}, {60h, false, 0h}, {61h, false, 72h}, {72h, true, 72h}};
  for (const auto& moment : moments) {
    MoveClock(std::chrono::duration_cast<std::chrono::milliseconds>(start + moment.at - DateTime::Now()));
    EXPECT_EQ(bank.IsPiggyBankOn(), moment.isOn) << moment.at.count();
    EXPECT_EQ(bank.ShowTime(), start + moment.showTime) << moment.at.count();
  }

  const auto coins = Data::UserCoin();
  bank.BuyPiggyBank();
  EXPECT_EQ(Data::UserCoin(), coins + 7500);
  EXPECT_EQ(bank.CurCoinCount(), 0);
  EXPECT_EQ(bank.GoodId(), "com.orvane._piggybank_6");
}

TEST_F(RecordsTest, TheCollectionTaskCarriesItsSurplusAndExpires) {
  auto& task = Record<LocalCollectTaskData>();
  // The surplus is fixed by the set that first passes the goal, here 15. The later set to 25 over
  // does not change it, and the next level starts with 15.
  task.SetCurCollectCount(task.MaxCount() + 15);
  task.SetCurCollectCount(task.MaxCount() + 25);
  task.SetCurLevel(1);
  EXPECT_EQ(task.CurCollectCount(), 15);
  EXPECT_FALSE(task.HandleCollectTaskExpired());
  MoveClock(hours(Numbers().CollectTaskUpdateTime));
  EXPECT_TRUE(task.HandleCollectTaskExpired());
  EXPECT_EQ(task.CurLevel() + task.CurCollectCount(), 0);
}

TEST_F(RecordsTest, KeysOpenChestsUpToTheLastAndExpire) {
  auto& keys = Record<LocalLevelKeyData>();
  const int chests = GlobalDataTable::Tables()->TbLevelKey->Count();
  keys.GetAward();
  EXPECT_TRUE(Logged("没有足够的钥匙"));
  for (int chest = 0; chest < chests; ++chest) {
    ASSERT_EQ(keys.CurLevel(), chest);
    keys.SetTreasureChestKeyCount(keys.CurLevelNeedKeyCount() + 2);
    keys.GetAward();
    EXPECT_EQ(keys.TreasureChestKeyCount(), 2);
    EXPECT_EQ(keys.IsDone(), chest == chests - 1);
  }
  MoveClock(hours(Numbers().LevelKeyUpdateTime));
  EXPECT_TRUE(keys.HandleCollectTaskExpired());
  // The call above has already dealt with the expiry, so a second one gives false. The two keys
  // left over from the last chest are gone.
  EXPECT_FALSE(keys.HandleCollectTaskExpired() || keys.IsDone() || keys.TreasureChestKeyCount() > 0);
}

TEST_F(RecordsTest, TheRatingPromptComesEverySecondGameThriceADayAndFiveTimesInAll) {
  EXPECT_FALSE(Record<LocalCommentData>().IsPopUp());
  Restart({.channel = "android"});
  driver->Run("answer OnCanRateCallBack TRUE");
  auto& rating = Record<LocalCommentData>();
  // IsPopUp counts a prompt as it gives it, so it is asked once per game. Day one prompts at games
  // 2, 4 and 6 and then has its three; day two stops after two, which makes five in all.
  for (const char* expected : {"-+-+-+--", "-+-+----"}) {
    std::string prompts;
    for (int game = 0; game < 8; ++game) {
      rating.SetTodayGameTimes(rating.TodayGameTimes() + 1);
      prompts += rating.IsPopUp() ? '+' : '-';
    }
    EXPECT_EQ(prompts, expected);
    MoveClock(24h);
  }
}

TEST_F(RecordsTest, TheMusicSwitchStopsTheMusicAndIsKept) {
  ASSERT_FALSE(GameEntry::Sound().PlayingSounds("Music").empty());
  Record<LocalSettingData>().ChangeCheckedStateByType(EffectType::Music);
  EXPECT_TRUE(GameEntry::Sound().PlayingSounds("Music").empty());
  Restart();
  // There is no LoadSave after this Restart, so the start screen itself must already respect the
  // switch.
  EXPECT_TRUE(GameEntry::Sound().PlayingSounds("Music").empty());
}

}  // namespace
}  // namespace orvane
