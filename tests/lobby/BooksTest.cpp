/*
 * Drives the lobby through scripted taps and compares the save with what each purchase, reward,
 * draw and chest should have changed. A test enters the lobby, notes the balance, acts, and then
 * checks the records as well as the bars that display them. On the android channel payments and
 * adverts stay open until the script answers them, which lets a test refuse, delay or repeat an
 * answer. Restarts in the middle of an animation show what had already been booked.
 */
#include "host/ui/ScrollView.h"
#include "lobby/LobbyTest.h"
#include "lobby/keys/LevelKeys.h"
#include "lobby/piggybank/PiggyBank.h"
#include "playerdata/records/LocalEnergyData.h"
#include "playerdata/records/LocalLevelUpData.h"
#include "playerdata/records/LocalPrizeDrawData.h"
#include "playerdata/records/LocalShopData.h"
#include "playerdata/records/LocalSignData.h"

namespace orvane {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Each purchase and reward is charged once and granted once.
class BooksTest : public LobbyTest {
 protected:
  // On this channel a purchase or advert pays nothing by itself; the test has to feed it an
  // "answer" line. After a plain Enter a purchase is delivered without one.
  void EnterOnAndroid() {
    Restart({.channel = "android"});
    Enter();
  }
  // The bracket in the pattern closes the method's name, so a longer name with the same beginning
  // is not counted.
  int Calls(std::string_view method) const {
    return static_cast<int>(std::ranges::count_if(driver->Log(), [&](const std::string& line) {
      return line.starts_with(fmt::format("activity: {}(", method));
    }));
  }
  // Changes with every grant, whatever its kind.
  static std::int64_t Wealth() {
    // The sum mixes coins, energy and props, so it means something only when compared with another
    // one.
    std::int64_t sum = Data::UserCoin() + Record<LocalEnergyData>().EnergyCount();
    for (PropType prop : {PropType::Ice, PropType::Meteorite, PropType::Laser, PropType::LineOfSight,
                          PropType::HourGlass, PropType::Bomb})
      sum += Data::GetPropCountByType(prop);
    // Unlimited energy adds a flat 1 while it runs, so the minutes ticking away do not alter the
    // sum.
    return sum + (Record<LocalEnergyData>().IsUnLimitEnergy() ? 1 : 0);
  }

  // The button to tap after its opener, and by how much the coin balance must rise for one
  // purchase.
  struct Purchase {
    std::string opener;
    std::string button;
    int coins;
  };
  // Fills the bank with 4000 coins first, so that its offer has a known content. Call it after
  // entering the lobby; the shop's rows come last because their opener leaves the home page.
  std::vector<Purchase> Purchases() {
    PiggyBank::Record().SetCurCoinCount(4000);
    const auto& packs = *Config().TbGiftPackData;
    return {{"LobbyForm.firstChargeBtn", "FirstChargeForm.firstChargeBuyBtn", packs[0].CoinAmount},
            {"LobbyForm.piggyBankBtn", "PiggyBankForm.commonBtn", 4000},
            {"ShopTab", "ShopPlate/Pack1/Buy", packs[1].CoinAmount},
            {"ShopTab", "ShopPlate/Pack2/Buy", packs[2].CoinAmount},
            {"ShopTab", "ShopPlate/Coins1/Buy", Config().TbShopCoinData->Get(1).CoinAmount}};
  }
};

TEST_F(BooksTest, ADoubleTapBuysOnce) {
  Enter();
  for (const Purchase& purchase : Purchases()) {
    // Read anew for each purchase, as the balance carries over from the one before.
    const auto before = Data::UserCoin();
    Tap(purchase.opener);
    DoubleTap(purchase.button);
    ExpectBarsToShowTheSave();
    EXPECT_EQ(Data::UserCoin(), before + purchase.coins) << purchase.button;
  }
  // The daily gift's lobby button must go as well, although it was not tapped: buying from the
  // shop's shelf uses up the same offer. Pack2 can be bought again and stays.
  for (const char* bought : {"LobbyForm.firstChargeBtn", "LobbyForm.todayGiftBtn", "LobbyForm.piggyBankBtn",
                             "ShopPlate/Pack0", "ShopPlate/Pack1"})
    EXPECT_FALSE(Shows(bought)) << bought;
  EXPECT_TRUE(Shows("ShopPlate/Pack2"));
}

TEST_F(BooksTest, OnAndroidOnlyAPaidAnswerDeliversHoweverLate) {
  EnterOnAndroid();
  int payments = 0;
  for (const Purchase& purchase : Purchases()) {
    SCOPED_TRACE(purchase.button);
    const auto before = Data::UserCoin();
    Tap(purchase.opener);
    DoubleTap(purchase.button);
    // The refusal brings up a tip, which has to be gone before the button can be tapped for the
    // second try.
    Run("answer OnPayCallBack false\nuntil TipsForm\ngone TipsForm");
    EXPECT_EQ(Data::UserCoin(), before);
    DoubleTap(purchase.button);
    // The answer comes 90 seconds late and twice; the second one must grant nothing.
    Run("run 90\nanswer OnPayCallBack true\nanswer OnPayCallBack true\nrun 0.7");
    // Each row asks for payment twice, once refused and once paid, so either double tap may make
    // one call only.
    EXPECT_EQ(Calls("startPurchase"), payments += 2);
    ExpectBarsToShowTheSave();
    EXPECT_EQ(Data::UserCoin(), before + purchase.coins);
  }
}

TEST_F(BooksTest, APackIsDeliveredWhenItsWindowClosesDuringThePayment) {
  EnterOnAndroid();
  const GiftPackData& pack = Config().TbGiftPackData->Get(LocalShopData::kDailyPack);
  Tap("LobbyForm.todayGiftBtn");
  Tap("TodayGiftForm.buyButton");
  // The clock moves on by the hours the pack is on offer, so its form closes while the payment is
  // still open. The paid answer then has no form left to deliver through.
  Run(fmt::format("clock {}\ngone TodayGiftForm\nrun 130\nanswer OnPayCallBack true\nrun 0.7",
                  pack.ApperTime));
  EXPECT_EQ(Data::UserCoin(), Numbers().UserInitCoinAmount + pack.CoinAmount);
  ExpectBarsToShowTheSave();
}

TEST_F(BooksTest, TheLastChanceKeepsTheCoinsUntilTheyArePaidFor) {
  EnterOnAndroid();
  LocalPiggyBankData& bank = PiggyBank::Record();
  bank.SetCurCoinCount(bank.CurMaxCoinCount());
  const int saved = bank.CurCoinCount();
  // The bank is shown for 60 hours, so after 61 its form opens by itself as the last chance.
  Run("clock 61\nuntil PiggyBankForm\nrun 1");
  // The jump in time also brings up other offers, which would cover the bank's form.
  for (const char* ended : {"FirstChargeForm", "TodayGiftForm"}) GameEntry::UI().CloseUIForm(ended);
  EXPECT_EQ(TextOf("PiggyBankForm.remainTimeText"), "已结束");
  Tap("PiggyBankForm.closeBtn");
  const DateTime showTime = bank.ShowTime();
  // A refused payment may neither empty the bank nor start its next period, so both the coins and
  // the show time must stay as they were.
  Run("tap PiggyBankTipForm.buyBtn\nanswer OnPayCallBack false\nuntil TipsForm\ngone TipsForm");
  EXPECT_EQ(bank.CurCoinCount(), saved);
  EXPECT_EQ(bank.ShowTime(), showTime);
  DismissPopUps();

  GameEntry::UI().OpenUIForm("PiggyBankForm", true, UIGroup::PopUp);
  Run("run 1\ntap PiggyBankForm.commonBtn\nanswer OnPayCallBack true\nrun 1");
  EXPECT_THAT(DismissPopUps(), ElementsAre("GetAwardForm"));
  EXPECT_EQ(Data::UserCoin(), Numbers().UserInitCoinAmount + saved);
  EXPECT_EQ(bank.CurCoinCount(), 0);
}

TEST_F(BooksTest, AnAdvertDoublesTheRewardItWasAskedFor) {
  EnterOnAndroid();
  const auto before = Data::UserCoin();
  UserDataManager::Award::GetAward({{PropType::Coin, 100}}, true);
  // An answer of 0 means that the advert was not watched to the end: the plain 100 stays and the
  // button can be used again.
  Run("run 1\ntap GetAwardForm.adGetBtn\nanswer VideoFinishCallBack 0\nrun 2.5");
  EXPECT_EQ(Data::UserCoin(), before + 100);
  Tap("GetAwardForm.adGetBtn");
  // The first reward is taken while its advert is still open, and a second reward then occupies
  // the form.
  Tap("GetAwardForm.getBtn");
  UserDataManager::Award::GetAward({{PropType::Coin, 5000}}, false);
  // The late answer doubles the 100 it was asked for, not the 5000 now on show: 100 + 100 + 5000 =
  // 5200. The repeated answer adds nothing.
  Run("run 1\nanswer VideoFinishCallBack 1\nanswer VideoFinishCallBack 1\nrun 1");
  EXPECT_THAT(DismissPopUps(), ElementsAre("DoubleAwardTipForm", "GetAwardForm"));
  EXPECT_EQ(Data::UserCoin(), before + 5200);
  ExpectBarsToShowTheSave();
}

TEST_F(BooksTest, ARewardThatFindsTheFormBusyStillReachesItsBar) {
  Enter();
  // The second reward arrives while the form shows the first, and its coins and key must reach
  // their bars all the same.
  UserDataManager::Award::GetAward({{PropType::Bomb, 1}}, false);
  UserDataManager::Award::GetAward({{PropType::Coin, 70}, {PropType::TreasureChestKey, 1}}, false);
  Run("run 1");
  ExpectBarsToShowTheSave();
}

// A reward waiting behind another is neither shown in the battle nor lost: the next lobby shows it.
TEST_F(BooksTest, ARewardWaitingWhenTheLobbyClosesIsShownInTheNextLobby) {
  Enter();
  UserDataManager::Award::GetAward({{PropType::Bomb, 1}}, false);
  UserDataManager::Award::GetAward({{PropType::Coin, 70}}, false);
  Run("run 1");
  ASSERT_EQ(FrontForm(), "GetAwardForm");
  // The procedure changes with the first reward still open and the second waiting behind it.
  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create("ProcedureGame"));
  Run("run 2");
  EXPECT_FALSE(IsOpen("GetAwardForm"));
  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create("ProcedureLobby"));
  Run("run 0.1\nuntil LobbyForm");
  AwaitUnmasked();
  EXPECT_THAT(DismissPopUps(), testing::Contains("GetAwardForm"));
}

// Seconds as the level's clock writes them, and the bomb's range as a share of where it starts.
TEST_F(BooksTest, EachUpgradeShowsItsGainWithItsUnit) {
  Enter();
  Tap("LevelUpTab");
  const char* gains[] = {"+0.50s", "+0.30s", "+0.20s", "+8%"};
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(TextOf(fmt::format("LevelUpPlate.levelUpItemList[{}].improveText", row)), gains[row]);
}

TEST_F(BooksTest, CoinsBuyUpgradesAndEnergyToTheLastCoin) {
  Enter();
  Tap("LevelUpTab");
  const auto& levels = Config().UpgradesOf(VaryBallType::Pause);
  const std::string row = "LevelUpPlate.levelUpItemList[1]";
  // The last level has no successor to pay for, so the loop stops one short of the table's end.
  for (int level = 0; level + 1 < levels.Count(); ++level) {
    // One coin short leads to the offer of coins; one more makes the exact price, and the purchase
    // leaves 0.
    Data::SetUserCoin(levels.DataList()[level].LevelData.Cost - 1);
    Tap(row + ".levelUpBtn");
    EXPECT_THAT(DismissPopUps(), ElementsAre("BuyCoinForm"));
    Data::SetUserCoin(Data::UserCoin() + 1);
    Tap(row + ".levelUpBtn");
    EXPECT_EQ(Data::UserCoin(), 0);
    EXPECT_EQ(Record<LocalLevelUpData>().GetLevel(VaryBallType::Pause), level + 1);
  }
  // The row is now at its last level, so this tap must cost nothing. The energy bought below takes
  // the whole balance and would fail if any of it were gone.
  Data::SetUserCoin(Numbers().BuyEnergyCostCoin);
  Tap(row + ".levelUpBtn");
  EXPECT_EQ(TextOf(row + ".improveText"), "已满级");

  Record<LocalEnergyData>().SetEnergyCount(1);
  Tap("EnergyBar.buyEnergyBtn");
  DoubleTap("BuyEnergyForm.leftBtn");
  ExpectBarsToShowTheSave();
  EXPECT_EQ(Data::UserCoin(), 0);
  EXPECT_EQ(TextOf("EnergyBar.energyText"),
            fmt::format("{}/{}", 1 + Numbers().BuyEnergyAmount, Numbers().EnergyMax));
}

TEST_F(BooksTest, ADrawIsChargedOnceAndAnAdvertAnsweredDuringItIsDrawnNext) {
  EnterOnAndroid();
  Tap("PrizeDrawTab");
  // The advert is asked for first and left unanswered, so that its answer can come while the paid
  // draw is spinning.
  Tap("PrizeDrawPlate.adPrizeDrawBtn");
  DoubleTap("PrizeDrawPlate.prizeDrawBtn");
  EXPECT_EQ(Data::UserCoin(), Numbers().UserInitCoinAmount - Numbers().PrizeDrawCost);
  EXPECT_EQ(Record<LocalPrizeDrawData>().AllRemainTime(), LocalPrizeDrawData::kDrawsPerDay - 1);
  Run("answer VideoFinishCallBack 1");
  // Each draw is counted, with its prize, when it is paid for.
  EXPECT_EQ(Record<LocalPrizeDrawData>().AllRemainTime(), LocalPrizeDrawData::kDrawsPerDay - 2);
  for (int drawn = 0; drawn < 2; ++drawn) {
    Run("until GetAwardForm\nrun 0.5");
    DismissPopUps();
  }
  // Both draws count against the day's total, but only the advert's uses up a free one.
  EXPECT_EQ(Record<LocalPrizeDrawData>().RemainFreeTime(), Numbers().PrizeDrawFreeTime - 1);
  ExpectBarsToShowTheSave();
}

TEST_F(BooksTest, QuittingLosesNeitherASpinningPrizeNorAnOpeningChest) {
  Enter();
  Tap("PrizeDrawTab");
  // What the player would own if the price were taken and no prize given. More than this right
  // after the tap means the prize is booked before the wheel stops.
  const auto paid = Wealth() - Numbers().PrizeDrawCost;
  Tap("PrizeDrawPlate.prizeDrawBtn");
  const auto wealth = Wealth();
  EXPECT_GT(wealth, paid);
  Restart();
  // Six days signed make the chest the next one due. The count is set before Enter, so that the
  // sign page opens on it.
  Record<LocalSignData>().SetSignCount(6);
  Enter();
  EXPECT_EQ(Wealth(), wealth);
  EXPECT_EQ(Record<LocalPrizeDrawData>().AllRemainTime(), LocalPrizeDrawData::kDrawsPerDay - 1);

  const auto coins = Data::UserCoin();
  Tap("SignTab");
  DoubleTap("SignPlate.sign7Btn");
  Restart();
  LoadSave();
  EXPECT_EQ(Data::UserCoin(), coins + ToAwards(Numbers().Sign7Award).At(PropType::Coin));
}

TEST_F(BooksTest, TheOddsShownAreTheTablesAndEveryPrizeHasASlot) {
  Enter();
  Tap("PrizeDrawTab");
  Tap("PrizeDrawPlate.probabilityBtn");
  const auto& prizes = Numbers().LobbyPrizeDrawData;
  // Find throws when the slot is missing, so looking up the last prize's slot shows that the wheel
  // is long enough.
  EXPECT_NO_THROW(driver->Find(fmt::format("PrizeDrawPlate.prizeDrawItemList[{}]", prizes.size() - 1)));
  double total = 0;
  for (const PrizeDrawData& prize : prizes) total += prize.Weight;
  const SceneObject& rows = driver->Find("PrizeDrawProbabilityForm.rowRoot");
  // Fatal on a mismatch, because the loop uses the row number as an index into the prizes.
  ASSERT_EQ(rows.ChildCount(), prizes.size());
  // A weight of 5 in a total of 40 must read 12.5. std::stod stops at the first character that is
  // not part of the number.
  for (int row = 0; row < rows.ChildCount(); ++row)
    EXPECT_NEAR(std::stod(rows.Child(row)->FindDescendant("Odds")->Get<Text>()->GetText()),
                100 * prizes[row].Weight / total, 0.01);
}

TEST_F(BooksTest, KeysOpenEachChestOnceAndTheSurplusStays) {
  Enter();
  Tap("LobbyForm.levelKeyBtn");
  // Without enough keys the same button leads to a battle instead of opening a chest.
  Tap("LevelKeyForm.getAwardBtn");
  EXPECT_THAT(DismissPopUps(), ElementsAre("StartGameForm"));

  int keys = 100, coins = 0;
  Data::SetPropCountByType(PropType::TreasureChestKey, keys);
  Tap("LobbyForm.levelKeyBtn");
  for (const LevelKey& chest : Config().TbLevelKey->DataList()) {
    DoubleTap("LevelKeyForm.getAwardBtn");
    if (IsOpen("GetAwardForm")) Tap("GetAwardForm.getBtn");
    // The expected stock is lowered inside the check, by one chest's price for each double tap.
    EXPECT_EQ(LevelKeys::Record().TreasureChestKeyCount(), keys -= chest.NeedKeyCount);
    coins += ToAwards(chest.Awards)[PropType::Coin];
  }
  // With the last chest opened a further tap changes nothing, and the badge stays dark although
  // keys are left.
  Tap("LevelKeyForm.getAwardBtn");
  EXPECT_TRUE(Shows("LevelKeyForm.completeObj"));
  EXPECT_FALSE(Shows("LevelKeyButton/Badge"));
  EXPECT_EQ(Data::UserCoin(), Numbers().UserInitCoinAmount + coins);
}

TEST_F(BooksTest, TheShopUnfoldsAndFoldsAgain) {
  Enter();
  // The second visit starts folded again: leaving the page must undo the unfolding.
  for (int visit = 0; visit < 2; ++visit) {
    Tap("LobbyForm.packGiftBtn");
    EXPECT_TRUE(Shows("ShopPlate/Pack0") && Shows("ShopPlate/Pack1") && Shows("ShopPlate/Coins0"));
    EXPECT_FALSE(Shows("ShopPlate/Pack2") || Shows("ShopPlate/Coins5"));
    Tap("ShopPlate.moreItemBtn");
    EXPECT_TRUE(Shows("ShopPlate/Pack2") && Shows("ShopPlate/Coins5"));
    Tap("HomeTab");
  }
}

// Nothing of the shelves lies under the raised tab, unfolded or not, and the last row clears the tabs once
// the shelves are scrolled to their end.
TEST_F(BooksTest, TheShopsShelvesEndAboveTheTabs) {
  Enter();
  Tap("ShopTab");
  // Corner 0 is a lower corner of the rectangle and corner 1 an upper one, so the two heights
  // compare directly in world space.
  const auto bottom = [&](std::string_view target) {
    return driver->Find(target).GetRect()->WorldCorners()[0].y;
  };
  const float tabsTop = driver->Find("ShopTab").GetRect()->WorldCorners()[1].y;
  EXPECT_GE(bottom("ShopPlate/Scroll"), tabsTop);
  EXPECT_GE(bottom("ShopPlate.moreItemBtn"), bottom("ShopPlate/Scroll"));
  Tap("ShopPlate.moreItemBtn");
  // Zero is the lower end of the scroll range, which brings the last row into view. The short run
  // lets the new position take effect before measuring.
  driver->Find("ShopPlate/Scroll").Get<ScrollView>()->SetNormalizedPosition({0, 0});
  Run("run 0.1");
  EXPECT_GE(bottom("ShopPlate/Coins5/Buy"), bottom("ShopPlate/Scroll"));
  EXPECT_GE(bottom("ShopPlate/Coins5/Buy"), tabsTop);
}

}  // namespace

}  // namespace orvane
