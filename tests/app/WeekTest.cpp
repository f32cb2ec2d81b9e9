/*
 * Plays seven days of a new player with the clock moved on by a day each time, and checks which
 * offers the lobby shows, what a payment brings and how often a day can be signed. The expected
 * windows are worked out from start times in the records and hours in the tables, and then
 * compared with the buttons on the screen. PlayTo brings the game back to a still lobby before
 * each round of checks, which they depend on.
 */
#include <gmock/gmock.h>

#include "config/GlobalDataTable.h"
#include "drive/bot/CampaignPlayer.h"
#include "framework/GameEntry.h"
#include "host/core/DateTime.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalPiggyBankData.h"
#include "playerdata/records/LocalShopData.h"
#include "playerdata/records/LocalSignData.h"
#include "support/ErrorLines.h"

namespace orvane {
namespace {

using std::chrono::hours;
using Data = UserDataManager::Data;

class WeekTest : public testing::Test {
 protected:
  std::string FrontForm() {
    const std::string line = driver.Run("forms");
    const size_t start = line.rfind(' ') + 1;
    return line.substr(start, line.size() - start - 1);
  }
  // A target that cannot be found is an error here and not a false: nothing catches what Find
  // throws.
  bool Shows(std::string_view target) { return driver.Find(target).IsActiveInHierarchy(); }

  // Plays on until the level has been reached and the lobby stands still, its pop-ups closed.
  void PlayTo(int level) {
    // The order counts: the level is read only once the data is loaded, and the mask is looked up
    // only with the lobby in front.
    const auto isStill = [&] {
      return UserDataManager::IsLoaded() && Data::UserCurLevel() >= level && FrontForm() == "LobbyForm" &&
             !Shows("LobbyForm.panelMask");
    };
    // Looks again after one more second, because a pop-up can arrive after the first look.
    // PlayTo(0) asks for no progress and only clears the pop-ups.
    do {
      player.PlayUntil(isStill);
      driver.RunSeconds(1);
    } while (!isStill());
  }
  void DoubleTap(std::string_view target) {
    // The point is taken before the first tap, so the second lands on the same spot even if the
    // target has changed by then.
    const Vec2 point = Driver::CenterOf(driver.Find(target));
    driver.Tap(point);
    driver.Tap(point);
  }
  // A window of `length` hours that comes back every `step` hours from `start`.
  static bool IsInWindow(DateTime start, int length, int step) {
    // With a length of 24 and a step of 72, an age of 80 hours leaves 8 and is inside, while 100
    // leaves 28 and is outside. Before the start the remainder would be negative and pass as
    // inside, hence the first condition.
    const TimeSpan age = DateTime::Now() - start;
    return age >= TimeSpan::zero() && age % hours(step) < hours(length);
  }

  // A new player on a phone that answers payments as the script says.
  Driver driver{{.now = "2026-01-05T10:00:00", .channel = "android"}};
  CampaignPlayer player{driver};
};

TEST_F(WeekTest, ANewPlayersOffersComeAndGoByTheTablesAndNothingIsPaidTwice) {
  driver.Run(
      "until LoadingForm\nrun 0.5\ntap LoadingForm.agreeBtn\ntap LoadingForm.startButton\n"
      "answer OnInitSuccess taptap\nanswer OnLoginSuccess");
  PlayTo(3);
  auto& shop = UserDataManager::LocalData<LocalShopData>();
  auto& bank = UserDataManager::LocalData<LocalPiggyBankData>();
  const auto& packs = *GlobalDataTable::Tables()->TbGiftPackData;
  const GiftPackData& firstCharge = packs.Get(LocalShopData::kFirstChargePack);
  const GiftPackData& daily = packs.Get(LocalShopData::kDailyPack);
  const DateTime firstChargeStart = shop.GetGiftPackUnLockTime(firstCharge.Id);
  const DateTime dailyStart = shop.GetGiftPackUnLockTime(daily.Id);
  const DateTime bankStart = bank.ShowTime();
  // IsInWindow wants the whole period as its step, so the shown and hidden hours of the bank are
  // added. For the packs, DisappearTime is passed as the step as it stands.
  constexpr int kBankPeriod = LocalPiggyBankData::kShowingTime + LocalPiggyBankData::kDisappearingTime;

  bool isFirstChargeBought = false;
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(fmt::format("day {} at {}", day, DateTime::Now().ToString()));
    const bool isFirstChargeOn = !isFirstChargeBought && IsInWindow(firstChargeStart, firstCharge.ApperTime,
                                                                    firstCharge.DisappearTime);
    EXPECT_EQ(Shows("LobbyForm.firstChargeBtn"), isFirstChargeOn);
    EXPECT_EQ(Shows("LobbyForm.todayGiftBtn"), IsInWindow(dailyStart, daily.ApperTime, daily.DisappearTime));
    EXPECT_EQ(Shows("LobbyForm.piggyBankBtn"),
              IsInWindow(bankStart, LocalPiggyBankData::kShowingTime, kBankPeriod));

    if (day == 1) {
      // Refused, then paid, then the platform repeats itself: the pack comes once.
      ASSERT_TRUE(isFirstChargeOn);
      const auto coins = Data::UserCoin();
      driver.Run(
          "tap LobbyForm.firstChargeBtn\nuntil FirstChargeForm\nrun 0.7\ntap "
          "FirstChargeForm.firstChargeBuyBtn\n"
          "answer OnPayCallBack cancel\nanswer OnPayCallBack true\nanswer OnPayCallBack TRUE\n"
          "answer OnPayCallBack false\nrun 0.5");
      EXPECT_EQ(Data::UserCoin(), coins + firstCharge.CoinAmount);
      isFirstChargeBought = true;
      PlayTo(0);
      EXPECT_FALSE(Shows("LobbyForm.firstChargeBtn"));
    }
    // Signed in with a double tap, which signs once.
    auto& sign = UserDataManager::LocalData<LocalSignData>();
    const int signs = sign.SignCount();
    driver.Run("tap SignTab\nrun 0.7");
    // The last day of the cycle has a button of its own. The other days are found by the number of
    // signs so far, counted from 0.
    DoubleTap(signs == LocalSignData::kCycleDays - 1 ? std::string("SignPlate.sign7Btn")
                                                     : fmt::format("SignPlate.signItems[{}].signBtn", signs));
    driver.Run("run 0.7");
    PlayTo(0);
    driver.Run("tap HomeTab\nrun 0.7");
    // The count returns to 0 after the last day. A double tap that signed twice would be one
    // further on.
    EXPECT_EQ(sign.SignCount(), (signs + 1) % LocalSignData::kCycleDays);

    driver.Run("clock 24");
    const int level = Data::UserCurLevel();
    PlayTo(level + 1);
  }
  EXPECT_THAT(ErrorLines(driver), testing::IsEmpty());
}

}  // namespace
}  // namespace orvane
