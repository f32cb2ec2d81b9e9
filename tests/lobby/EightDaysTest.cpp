#include "lobby/LobbyTest.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/keys/LevelKeys.h"
#include "lobby/piggybank/PiggyBank.h"
#include "playerdata/records/LocalShopData.h"
#include "playerdata/records/LocalSignData.h"

namespace orvane {

namespace {

class EightDaysTest : public LobbyTest {
 protected:
  void StartDay(int day) {
    // A few minutes later each day, so that no period ends at the very moment of a start.
    Restart({.now = fmt::format("2026-01-{:02}T10:{:02}:00", 5 + day, 5 * day)});
    LoadSave();
    Data::SetUserCurLevel(3);
  }

  void SignIn(int dayOfCycle) {
    Tap("SignTab");
    const bool isChest = dayOfCycle == LocalSignData::kCycleDays - 1;
    const Awards reward =
        ToAwards(isChest ? Numbers().Sign7Award : std::vector{Numbers().LobbySignData.at(dayOfCycle)});
    const auto [type, amount] = *reward.begin();
    const auto before = Data::GetPropCountByType(type);
    DoubleTap(isChest ? "SignPlate.sign7Btn" : fmt::format("SignPlate.signItems[{}].signBtn", dayOfCycle));
    Run("until GetAwardForm\nrun 0.5");
    // Minutes of unlimited energy have begun to run.
    EXPECT_EQ(Data::GetPropCountByType(type), before + amount - (type == PropType::UnLimitEnergy));
    DismissPopUps();
    for (int item = 0; item < LocalSignData::kCycleDays - 1; ++item)
      Run(fmt::format("tap SignPlate.signItems[{}].signBtn", item));
    EXPECT_EQ(Record<LocalSignData>().SignCount(), (dayOfCycle + 1) % LocalSignData::kCycleDays);
  }

  // Taps once more than the day allows, and gives how often it was rewarded.
  int UseUpAdverts(std::string_view tab, std::string_view button, int allowed) {
    Tap(tab);
    int rewards = 0;
    for (int tap = 0; tap <= allowed; ++tap) {
      Run(fmt::format("tap {}\nrun 8", button));
      rewards += static_cast<int>(DismissPopUps().size());
    }
    return rewards;
  }
};

TEST_F(EightDaysTest, EveryPeriodComesRoundAcrossRestarts) {
  // The first-charge pack is on for 48 of 72 hours and the daily pack for 12 of 24, the bank for 60 of 72
  // hours; the task's period is 72 hours and the keys' 48. A look each morning finds the daily pack and the
  // bank on every day.
  const struct {
    Forms popUps;
    bool isFirstChargeOn;
    bool isBankOn;
  } days[] = {
      {{"LevelKeyForm", "FirstChargeForm", "PiggyBankForm"}, true, true},
      {{"TodayGiftForm", "PiggyBankForm"}, true, true},
      {{"LevelKeyForm", "FirstChargeForm", "PiggyBankForm"}, false, true},
      {{"CollectTaskForm", "FirstChargeForm", "PiggyBankForm"}, true, true},
      {{"LevelKeyForm", "TodayGiftForm", "PiggyBankForm"}, true, true},
      {{"FirstChargeForm", "PiggyBankForm"}, false, true},
      {{"CollectTaskForm", "LevelKeyForm", "FirstChargeForm", "PiggyBankForm"}, true, true},
      {{"TodayGiftForm", "PiggyBankForm"}, true, true},
  };
  for (int day = 0; day < std::ssize(days); ++day) {
    SCOPED_TRACE(day);
    StartDay(day);
    EXPECT_EQ(Enter(), days[day].popUps);
    EXPECT_EQ(Shows("LobbyForm.firstChargeBtn"), days[day].isFirstChargeOn);
    EXPECT_EQ(Shows("LobbyForm.piggyBankBtn"), days[day].isBankOn);
    EXPECT_TRUE(Shows("LobbyForm.todayGiftBtn"));
    EXPECT_EQ(PiggyBank::Record().CurCoinCount(), 100 * day);
    EXPECT_EQ(CollectTask::Record().CurCollectCount(), day % 3);
    EXPECT_EQ(LevelKeys::Record().TreasureChestKeyCount(), day % 2);

    SignIn(day % LocalSignData::kCycleDays);
    const int draws = Numbers().PrizeDrawFreeTime, adverts = *Config().TbShopCoinData->Get(0).Times;
    EXPECT_EQ(UseUpAdverts("PrizeDrawTab", "PrizeDrawPlate.adPrizeDrawBtn", draws), draws);
    EXPECT_EQ(UseUpAdverts("ShopTab", "ShopPlate/Coins0/Buy", adverts), adverts);
    ExpectBarsToShowTheSave();

    PiggyBank::Record().SetCurCoinCount(100 * (day + 1));
    CollectTask::Record().SetCurCollectCount(day % 3 + 1);
    LevelKeys::Record().SetTreasureChestKeyCount(day % 2 + 1);
  }
}

}  // namespace

}  // namespace orvane
