/*
 * Plays the ways into the lobby from start to finish: the first launch, the return from a battle,
 * restarts, failing saves and the pop-ups that are due by time or by battles played. Tests prepare
 * the records or the clock, enter, and then compare screen and save. BeginEntry stops while the
 * lobby is still masked, whereas Enter goes on until its pop-ups are dismissed. SaveFaultTest adds
 * faults whose lifetime decides when writing works again.
 */
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "battle/controller/GameController.h"
#include "host/device/Files.h"
#include "host/engine/Screen.h"
#include "lobby/LobbyTest.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/fly/PropFlyController.h"
#include "lobby/home/LobbyMoveTarget.h"
#include "lobby/keys/LevelKeys.h"
#include "lobby/packs/GiftPack.h"
#include "lobby/piggybank/PiggyBank.h"
#include "lobby/widgets/Countdown.h"
#include "playerdata/awards/PassRewards.h"
#include "playerdata/records/LocalBattleData.h"
#include "playerdata/records/LocalCommentData.h"
#include "playerdata/records/LocalEnergyData.h"
#include "playerdata/records/LocalSettingData.h"
#include "playerdata/records/LocalShopData.h"
#include "playerdata/records/LocalSignData.h"

namespace orvane {

namespace {

using namespace std::chrono_literals;
using std::chrono::hours;
using testing::ElementsAre;
using testing::IsEmpty;

class EntryTest : public LobbyTest {
 protected:
  // Taps each of the collection task's reward pop-ups away until the lobby is unmasked.
  void TakeCollectTaskRewards() {
    // The comma drops what RunUntil returns. It waits until either a reward stands or the lobby is
    // free, and the second operand then tells which of the two it was.
    while (driver->RunUntil([this] { return Shows("LobbyForm.commonMask") || !Shows("LobbyForm.panelMask"); },
                            "the task's rewards"),
           Shows("LobbyForm.commonMask")) {
      Run("run 0.6\ntap 360 1200\ntap 360 1200\nrun 0.6");
    }
    AwaitUnmasked();
  }
  // The page that fills the screen, which must also be the one whose tab is wide.
  int Page() {
    // Gives the slide time to settle before the positions are measured.
    Run("run 0.5");
    const int page = driver->Find("LobbyMoveTarget").Get<LobbyMoveTarget>()->CurIndex();
    EXPECT_NEAR(Driver::CenterOf(driver->Find(fmt::format("LobbyMoveTarget.targetList[{}]", page))).x,
                Screen::Size().x / 2, 1);
    for (int tab = 0; tab < LobbyPage::kCount; ++tab) {
      // The wide tab takes a third of the screen and the other four a sixth each. At a width of
      // 720 that is 240 + 4 * 120.
      EXPECT_NEAR(driver->Find(fmt::format("LobbyMoveTarget.btnList[{}]", tab)).GetRect()->Size().x,
                  Screen::Size().x / (tab == page ? 3 : 6), 1);
    }
    return page;
  }
  // The sign gives the direction. A share of -0.9 on a width of 720 drags from 684 to 36, towards
  // the next page; a positive share goes back. The drag is centred on the screen.
  int Swipe(float shareOfWidth) {
    const float width = Screen::Size().x;
    driver->Drag({width * (1 - shareOfWidth) / 2, 500}, {width * (1 + shareOfWidth) / 2, 500});
    return Page();
  }
};

TEST_F(EntryTest, ANewPlayerIsWelcomedOnceAndWinsTheFirstLevel) {
  Run("tap LoadingForm.agreeBtn\ntap LoadingForm.startButton\nuntil NewPlayerAwardForm\nrun 0.5");
  // The second tap must not bring a second gift: the coins rise by 500 and the bombs by 1, once.
  DoubleTap("NewPlayerAwardForm.getAwardBtn");
  const auto coins = Numbers().UserInitCoinAmount + 500;
  EXPECT_EQ(Data::UserCoin(), coins);
  EXPECT_EQ(Data::BombPropCount(), 1);
  EXPECT_FALSE(Shows("GetAwardForm.adGetBtn"));
  Tap("GetAwardForm.getBtn");
  Run("tap StartGameForm.startBtn\nplay\nuntil PassForm\nrun 2\ntap PassForm.getBtn\nuntil LobbyForm\nrun "
      "0.5");
  EXPECT_GT(Data::UserCoin(), coins);
  EXPECT_GT(PiggyBank::Record().CurCoinCount(), 0);
  // Sprites stand for digits, and levels are shown counting from 1, so winning the first level
  // displays a 2.
  EXPECT_EQ(TextOf("LobbyForm.curLevelText"), "<sprite=2>");

  Restart();
  Run("tap LoadingForm.startButton\nuntil LobbyForm\nrun 1");
  // With the gift taken, a later start must lead to the bare lobby.
  EXPECT_EQ(FrontForm(), "LobbyForm");
}

TEST_F(EntryTest, QuittingOnTheWelcomeOrThePassFormGivesWhatWasEarnedOnce) {
  // Leaves out the agree button, which is tapped once, on the first start.
  const auto start = [this] { Run("tap LoadingForm.startButton\nuntil LobbyForm\nrun 1.5"); };
  Run("tap LoadingForm.agreeBtn");
  start();
  Run("until NewPlayerAwardForm");
  // Quits with the gift on show but not taken, so the next start has to offer it again.
  Restart();
  start();
  Run("until NewPlayerAwardForm\nrun 0.5");
  DoubleTap("NewPlayerAwardForm.getAwardBtn");
  Tap("GetAwardForm.getBtn");
  const auto welcomed = Data::UserCoin();
  EXPECT_EQ(welcomed, Numbers().UserInitCoinAmount + 500);

  Run("tap StartGameForm.startBtn\nplay\nuntil PassForm\nrun 2");
  // Taken on the pass form, before the level's share reaches the bank, so both restarts must find
  // more than this.
  const auto bank = PiggyBank::Record().CurCoinCount();
  // An award grows by its weight for each step of difficulty above the first. A base of 50 with a
  // weight of 10 at difficulty 3 gives 50 + 10 * 2 = 70.
  const int steps = static_cast<int>(Config().TbLevelsData->DataList()[0].LevelDifficulty) - 1;
  int passCoins = 0;
  for (const LevelAwardBaseData& award : Numbers().PassLevelBaseAward)
    if (award.Type == PropType::Coin) passCoins += award.BaseAmount + award.Weight * steps;
  ASSERT_GT(passCoins, 0);
  // The level may also finish the collection task's first stage, which the lobby pays on entry.
  for (int restart = 0; restart < 2; ++restart) {
    Restart();
    Run("tap LoadingForm.startButton\nuntil LobbyForm");
    driver->RunUntil([this] { return Shows("LobbyForm.commonMask") || !Shows("LobbyForm.panelMask"); },
                     "the lobby to settle");
    // A raised task level tells that the stage was finished, and its award is added to the
    // expected balance only then.
    const bool isStagePaid = CollectTask::Record().CurLevel() > 0;
    const CollectTaskData& stage = CollectTask::Stages().Get(0);
    EXPECT_EQ(Data::UserCurLevel(), 1);
    EXPECT_EQ(
        Data::UserCoin(),
        welcomed + passCoins + (isStagePaid && stage.Award.Type == PropType::Coin ? stage.Award.Amount : 0));
    EXPECT_GT(PiggyBank::Record().CurCoinCount(), bank);
    EXPECT_FALSE(IsOpen("NewPlayerAwardForm"));
  }
}

TEST_F(EntryTest, ALostOrDamagedPreferencesFileBringsNoSecondGift) {
  Run("tap LoadingForm.agreeBtn\ntap LoadingForm.startButton\nuntil NewPlayerAwardForm\nrun 0.5");
  Tap("NewPlayerAwardForm.getAwardBtn");
  const auto coins = Data::UserCoin();
  // The empty entry leaves the file missing; the other one leaves JSON that breaks off after a
  // key.
  for (const char* damage : {"", "{\"IsCanGetNewRewardLocal\": "}) {
    // The running game goes first, so that it can't write the file again once it has been removed.
    driver.reset();
    std::filesystem::remove(saves / "Preferences.json");
    if (*damage) std::ofstream(saves / "Preferences.json") << damage;
    Restart();
    Run("tap LoadingForm.startButton\nuntil LobbyForm\nrun 1.5");
    // The tip that the file came back may still stand over the lobby.
    EXPECT_FALSE(GameEntry::UI().IsFormOpen("NewPlayerAwardForm"));
    EXPECT_EQ(Data::UserCoin(), coins);
  }
  EXPECT_TRUE(Files::Exists(saves / "Preferences.json.corrupt"));
}

// Saving fails until the fault goes.
struct SaveFault {
  // PlayThrough ends a fault by destroying it through this base, so the destructor has to be
  // virtual.
  virtual ~SaveFault() = default;
};

// The process may write no more than a byte to any file, as on a full disk.
struct FullDisk : SaveFault {
  FullDisk() {
    // Going over the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &room);
    // Lowers the soft limit alone. With the hard limit untouched, the destructor may raise it
    // again without privileges.
    const rlimit full{1, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() override { setrlimit(RLIMIT_FSIZE, &room); }
  rlimit room{};
};

// Permissions do not hold back the superuser, whom a read-only mount does.
struct ReadOnlyFolder : SaveFault {
  explicit ReadOnlyFolder(std::string folder) : path(std::move(folder)) {
    // A bind mount of the folder onto itself can be made read-only without touching the file
    // system beneath. That takes two calls, because the first one ignores the read-only flag.
    isMounted = geteuid() == 0 && mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (isMounted) {
      isMade = mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    } else {
      isMade = geteuid() != 0 && chmod(path.c_str(), 0555) == 0;
    }
  }
  ~ReadOnlyFolder() override {
    // Detaching works even while a file in the folder is still open. The permissions are restored
    // afterwards, since chmod fails on a read-only mount.
    if (isMounted) umount2(path.c_str(), MNT_DETACH);
    chmod(path.c_str(), 0755);
  }
  std::string path;
  // Kept apart from isMade: when the bind succeeds but the read-only step fails, the destructor
  // still has a mount to undo.
  bool isMounted = false;
  bool isMade = false;
};

class SaveFaultTest : public EntryTest {
 protected:
  // Read past the game, which would show what it holds in memory.
  std::map<std::string, std::string> OnDisk() const {
    // Holds names and whole contents, so comparing two maps finds files that are new, missing or
    // changed.
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(saves.path)) {
      std::ifstream file(saves / name);
      files[name] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return files;
  }

  // Takes over a fault that is already in force, plays until several saves have failed, then ends
  // it and checks that a restart finds everything.
  void PlayThrough(std::unique_ptr<SaveFault> fault) {
    const auto before = OnDisk();
    Run("tap LoadingForm.agreeBtn\nuntil TipsForm");
    EXPECT_EQ(TextOf("TipsForm.contentText"), "存档无法写入，进度暂未保存");
    Run("gone TipsForm\ntap LoadingForm.startButton\nuntil NewPlayerAwardForm\nrun 0.5");
    EXPECT_EQ(TextOf("LobbyForm.curLevelText"), "<sprite=1>");
    EXPECT_FALSE(Shows("LobbyForm.editorPlate"));
    Tap("NewPlayerAwardForm.getAwardBtn");
    Tap("GetAwardForm.getBtn");
    Tap("StartGameForm.closeBtn");
    Tap("SignTab");
    Tap("SignPlate.signItems[0].signBtn");
    Tap("GetAwardForm.getBtn");
    // Only the first failed save is announced; the later ones must not cover the screens with the
    // same tip.
    EXPECT_FALSE(IsOpen("TipsForm"));
    EXPECT_TRUE(Record<LocalSignData>().IsSignToday());
    // Nothing, not even part of a file, may have reached the folder so far.
    EXPECT_EQ(OnDisk(), before);

    fault.reset();
    const auto coins = Data::UserCoin();
    // No tap follows the end of the fault, so the pending save has to be written unprompted within
    // this time.
    Run("run 1.5");
    Restart();
    Run("tap LoadingForm.startButton\nuntil LobbyForm\nrun 1.5");
    EXPECT_EQ(FrontForm(), "LobbyForm");
    EXPECT_EQ(Data::UserCoin(), coins);
    EXPECT_TRUE(Record<LocalSignData>().IsSignToday());
  }
};

TEST_F(SaveFaultTest, AFullDiskBreaksNoScreenAndWhatWasPendingIsSavedWhenThereIsRoom) {
  PlayThrough(std::make_unique<FullDisk>());
}

TEST_F(SaveFaultTest, AReadOnlyFolderBreaksNoScreenAndWhatWasPendingIsSavedWhenItIsWritable) {
  auto folder = std::make_unique<ReadOnlyFolder>(saves.path);
  // Without the fault the saves would succeed and the expected warning would not appear, so the
  // test can't run here.
  if (!folder->isMade) GTEST_SKIP() << "this machine cannot make a folder read-only";
  PlayThrough(std::move(folder));
}

TEST_F(EntryTest, PassRewardsAreBookedOnceAndFlyToTheirBarsBehindTheMask) {
  LoadSave();
  // Ten minutes are already running, so the five won below must extend them instead of replacing
  // them.
  Record<LocalEnergyData>().ExtendUnLimitEnergy(10);
  UserPropData::Get().PassLevelAwards = {
      {PropType::Coin, 120}, {PropType::TreasureChestKey, 50}, {PropType::UnLimitEnergy, 5}};
  UserPropData::Get().PiggyBankCoinCount = 300;
  // Stops behind the mask, where neither the swipe nor the tap on the settings may have an effect.
  BeginEntry();
  EXPECT_EQ(Swipe(-0.9f), LobbyPage::kHome);
  Tap("LobbyForm.settingBtn");
  EXPECT_FALSE(IsOpen("SettingForm"));
  AwaitUnmasked();
  EXPECT_TRUE(Shows("LevelKeyButton/Badge"));

  // A second entry with nothing new to pay: the sums below would show a reward booked twice.
  Enter();
  EXPECT_EQ(Data::UserCoin(), Numbers().UserInitCoinAmount + 120);
  // 10 + 5 minutes make 15, of which one has begun to run.
  EXPECT_EQ(Data::GetPropCountByType(PropType::UnLimitEnergy), 14);
  EXPECT_EQ(TextOf("PiggyBankBtn.curCoinText"), "300");
  ExpectBarsToShowTheSave();
}

TEST_F(EntryTest, KeysJustWonOutliveAPeriodThatHasEnded) {
  LoadSave();
  Data::SetUserCurLevel(3);
  LevelKeys::Record().SetIsTodayPopUp(true);
  LevelKeys::Record().SetTreasureChestKeyCount(7);
  // Puts the start exactly one period back, so the seven old keys expire on entry. The two just
  // won belong to the new period: 2 remain, not 9 and not 0.
  LevelKeys::Record().SetCurTaskStartTime(DateTime::Now() - std::chrono::hours(Numbers().LevelKeyUpdateTime));
  UserPropData::Get().PassLevelAwards = {{PropType::TreasureChestKey, 2}};
  EXPECT_THAT(Enter(), testing::Contains("LevelKeyForm"));
  EXPECT_EQ(LevelKeys::Record().TreasureChestKeyCount(), 2);
  ExpectBarsToShowTheSave();
}

TEST_F(EntryTest, FlightsEndOnTheLobbysIconsAndReuseTheirOwn) {
  // Two widths, because the flights' end points have to follow icons that move with the layout.
  for (const int width : {720, 900}) {
    Restart({.size = {width, 1600}});
    Enter();
    for (const auto [target, icon] : {std::pair{"coin", "CoinBar/Icon"},
                                      {"energy", "EnergyBar/Icon"},
                                      {"levelKey", "LevelKeyButton/Medal"},
                                      {"piggyBank", "PiggyBankButton/Medal"}}) {
      EXPECT_LT(
          glm::distance(Driver::CenterOf(driver->Find(fmt::format("PropFlyController.{}Transform", target))),
                        Driver::CenterOf(driver->Find(icon))),
          4)
          << target << " at " << width;
    }
  }
  const Handle<PropFlyController> flights = PropFlyController::Ins();
  int arrivals = 0;
  for (const PropType type : {PropType::Coin, PropType::Bomb, PropType::Coin}) {
    // The callback refers to a local counter, so each flight is run to its end before the next
    // begins.
    flights->PropFlyCommon(type, flights->StartPosition(), 1.15f, Callback<>::Unowned([&] { ++arrivals; }));
    Run("run 1.5");
  }
  // The three flights report 21 arrivals between them, yet 10 objects remain under the controller:
  // later flights take up the ones already there.
  EXPECT_EQ(arrivals, 21);
  EXPECT_EQ(flights->Node().GetAllInChildren<PropFlyMono>().size(), 10);
}

TEST_F(EntryTest, EachFinishedCollectionStageIsShownAndPaidOnce) {
  LoadSave();
  const auto& stages = CollectTask::Stages();
  // Enough for both stages with 2 left over, which the plate must show as progress towards the
  // third.
  CollectTask::Record().SetCurCollectCount(stages[0].CollectCount + stages[1].CollectCount + 2);
  const auto stock = [&](int stage) { return Data::GetPropCountByType(stages[stage].Award.Type); };
  // Worked out before the entry, which already books the awards.
  const auto expected = std::pair(stock(0) + stages[0].Award.Amount, stock(1) + stages[1].Award.Amount);
  BeginEntry();
  for (const int stage : {0, 1}) {
    driver->RunUntil([this] { return Shows("LobbyForm.commonMask"); }, "the reward");
    EXPECT_THAT(TextOf("LobbyForm.collectTaskRewardAnim/Amount"),
                testing::StartsWith(std::to_string(stages[stage].Award.Amount)));
    Run("run 0.6\ntap 360 1200\ntap 360 1200\nrun 0.6");
  }
  AwaitUnmasked();
  ExpectBarsToShowTheSave();
  EXPECT_EQ(std::pair(stock(0), stock(1)), expected);
  // Sprite 10 separates the count from the target, so this reads as 2 of the third stage's number.
  EXPECT_EQ(TextOf("LobbyForm.collectTaskPlate.collectCountText"),
            "<sprite=2><sprite=10>" + StringUtil::DigitToString(stages[2].CollectCount));
  EXPECT_LT(glm::distance(Driver::CenterOf(driver->Find("LobbyForm.collectTaskRewardAnim")),
                          Driver::CenterOf(driver->Find("LobbyForm/RewardMedal"))),
            4);
}

TEST_F(EntryTest, ABattleThatEndsJustAfterTheTasksPeriodPaysTheStagesItFinished) {
  LoadSave();
  Data::SetUserCurLevel(3);
  LocalCollectTaskData& task = CollectTask::Record();
  const auto& stages = CollectTask::Stages();
  // One short of the first target, with a minute left in the period. The ball added during the
  // battle completes the stage, and the clock then passes the period's end before the level is
  // won.
  task.SetCurCollectCount(stages[0].CollectCount - 1);
  task.SetCurTaskStartTime(DateTime::Now() - hours(Numbers().CollectTaskUpdateTime) + 1min);
  Enter();
  Run("tap LobbyForm.startButton\nuntil StartGameForm\nrun 0.5\ntap StartGameForm.startBtn\nuntil "
      "BattleForm");
  ++GameController::Ins()->CollectTaskBallCount;
  MoveClock(2min);
  Run("play\nuntil PassForm");
  // What the level and the stages that the battle's balls finish give, each stage taking its target.
  std::map<PropType, std::int64_t> expected;
  const PassRewards::Pending level = PassRewards::Read().value();
  // Read while the pass form stands, so the stock does not yet contain the level's awards.
  for (const auto& [type, amount] : level.awards) expected[type] = Data::GetPropCountByType(type) + amount;
  // Each stage takes its target off what is left. With targets of 10 and 20, 35 balls finish two
  // stages and leave 5.
  for (int stage = 0, left = task.CurCollectCount();
       stage < stages.Count() && left >= stages[stage].CollectCount; left -= stages[stage++].CollectCount) {
    const auto [type, amount] = stages[stage].Award;
    // Keeps the entry when the level already gave this type, so the stage's amount is added to it;
    // otherwise it starts from the present stock.
    expected.try_emplace(type, Data::GetPropCountByType(type));
    expected[type] += amount;
  }

  Run("run 2\ntap PassForm.getBtn\nuntil LobbyForm");
  TakeCollectTaskRewards();
  for (const auto [type, stock] : expected) EXPECT_EQ(Data::GetPropCountByType(type), stock) << int(type);
  EXPECT_THAT(DismissPopUps(), testing::Contains("CollectTaskForm"));
  // Once the finished stages are paid, the old period is closed: level and count start from 0 and
  // almost the whole time is left.
  EXPECT_EQ(std::pair(task.CurLevel(), task.CurCollectCount()), std::pair(0, 0));
  EXPECT_GT(CollectTask::TimeLeft(), hours(Numbers().CollectTaskUpdateTime) - 1min);
}

TEST_F(EntryTest, ABattleStartedAgainAfterTheTasksPeriodCountsItsBallsInTheNext) {
  LoadSave();
  Data::SetUserCurLevel(3);
  LocalCollectTaskData& task = CollectTask::Record();
  task.SetCurTaskStartTime(DateTime::Now() - hours(Numbers().CollectTaskUpdateTime) + 1min);
  Enter();
  Run("tap LobbyForm.startButton\nuntil StartGameForm\nrun 0.5\ntap StartGameForm.startBtn\nuntil "
      "BattleForm\nrun 1");
  // Losing and turning down the revival leads to the retry, from which the battle starts over
  // without a visit to the lobby.
  GameController::Ins()->GameOver(GameOverType::BallOverPath);
  Run("until ReviveForm\nrun 0.6\ntap ReviveForm.closeBtn\nuntil StartGameForm\nrun 0.6");
  // The period ends while the player looks at the retry, and the retry stays in the battle.
  MoveClock(2min);
  Run("tap StartGameForm.startBtn\nuntil BattleForm");
  ++GameController::Ins()->CollectTaskBallCount;
  Run("play\nuntil PassForm");
  // The restart falls after the old period's end, so the task has already begun anew when the
  // level is won.
  EXPECT_EQ(task.CurLevel(), 0);
  EXPECT_GT(CollectTask::TimeLeft(), hours(Numbers().CollectTaskUpdateTime) - 5min);

  // The stages that they finish are paid in the new period, which goes on.
  ASSERT_GE(task.CurCollectCount(), CollectTask::Stages()[0].CollectCount);
  Run("run 2\ntap PassForm.getBtn\nuntil LobbyForm");
  TakeCollectTaskRewards();
  // Unlike after a battle begun in the old period, the level stays raised here, because the stage
  // was paid within a period that goes on.
  EXPECT_GT(task.CurLevel(), 0);
  EXPECT_GT(CollectTask::TimeLeft(), hours(Numbers().CollectTaskUpdateTime) - 5min);
}

TEST_F(EntryTest, TheDaysPopUpsComeByTheBattlesPlayed) {
  LoadSave();
  Data::SetUserCurLevel(2);
  EXPECT_THAT(Enter(), IsEmpty());
  Data::SetUserCurLevel(3);
  // The index is the number of battles played, all on the same day; a form already shown may come
  // back in a later row.
  const std::vector<Forms> byBattles = {{"LevelKeyForm", "FirstChargeForm", "PiggyBankForm"},
                                        {"CollectTaskForm", "FirstChargeForm"},
                                        {"TodayGiftForm"},
                                        {"TodayGiftForm"},
                                        {}};
  for (int battles = 0; battles < std::ssize(byBattles); ++battles) {
    Record<LocalBattleData>().SetBattleCount(battles);
    EXPECT_EQ(Enter(), byBattles[battles]) << battles;
  }
  // Reaching each of these marks brings the bank's form once; the next entry with the same coins
  // brings nothing.
  for (const int mark : {1, 2}) {
    PiggyBank::Record().SetCurCoinCount(PiggyBank::Record().GetProgressCoins()[mark]);
    EXPECT_THAT(Enter(), ElementsAre("PiggyBankForm"));
    EXPECT_THAT(Enter(), IsEmpty());
  }
  // A start of the program is no return from a battle.
  for (const int battles : {1, 3}) {
    Restart({.now = "2026-01-05T11:00:00"});
    Record<LocalBattleData>().SetBattleCount(battles);
    EXPECT_THAT(Enter(), IsEmpty());
  }
}

TEST_F(EntryTest, AnOfferThatOpensOrClosesDuringAVisitShowsSoOnItsButtonBadgeAndPopUp) {
  LoadSave();
  Data::SetUserCurLevel(3);
  LocalShopData& shop = Record<LocalShopData>();
  // Bought in advance, so that the daily pack is the offer whose window changes during the visit.
  shop.UserBuyGiftPack(LocalShopData::kFirstChargePack);
  const GiftPackData& daily = Config().TbGiftPackData->Get(LocalShopData::kDailyPack);
  // The daily pack is off for DisappearTime hours and then on for ApperTime hours. The visit
  // begins 8 seconds before it comes on.
  const DateTime opens = shop.GetGiftPackUnLockTime(daily.Id) + hours(daily.DisappearTime);
  MoveClock(std::chrono::duration_cast<std::chrono::milliseconds>(opens - DateTime::Now() - 8s));
  const auto badge = [this] {
    return driver->Find("PackGiftButton/Icon").Get<Image>()->GetSprite()->address;
  };
  BeginEntry();
  AwaitUnmasked();
  // Closes what stands in front of the daily form, with a bound so that a missing form fails the
  // check below instead of looping on.
  for (int form = 0; form < 4 && FrontForm() != "TodayGiftForm"; ++form) {
    Dismiss(FrontForm(), "closeBtn");
    Run("run 0.7");
  }
  ASSERT_EQ(FrontForm(), "TodayGiftForm");
  // The checks that follow describe a closed window, and are worth nothing if the dismissals took
  // longer than the 8 seconds.
  ASSERT_LT(DateTime::Now(), opens);
  EXPECT_EQ(TextOf("TodayGiftForm.remainTimeText"), Countdown::kEnded);
  EXPECT_FALSE(Shows("LobbyForm.todayGiftBtn"));
  EXPECT_EQ(badge(), "PackGift_1");

  // Waits past the opening by more than a second, so that the countdown and the button have time
  // to change.
  driver->RunUntil([&] { return DateTime::Now() > opens + 1500ms; }, "the window");
  EXPECT_EQ(TextOf("TodayGiftForm.remainTimeText"),
            Countdown::Words(GiftPack::EndTime(daily) - DateTime::Now()));
  EXPECT_TRUE(Shows("LobbyForm.todayGiftBtn"));
  EXPECT_EQ(badge(), "PackGift_2");

  Dismiss("TodayGiftForm", "closeBtn");
  // Moves past the whole window, so the button and the badge go back, and the form comes up again
  // by itself.
  MoveClock(hours(daily.ApperTime));
  Run("run 1.5");
  EXPECT_FALSE(Shows("LobbyForm.todayGiftBtn"));
  EXPECT_EQ(badge(), "PackGift_1");
  EXPECT_EQ(FrontForm(), "TodayGiftForm");

  // The bank's period ends while its pop-up shows.
  DismissPopUps();
  // Leaves 2.5 seconds, which the form writes as 2 because fractions are cut. The run of 3 seconds
  // then passes the end.
  PiggyBank::Record().SetShowTime(DateTime::Now() - hours(LocalPiggyBankData::kShowingTime) + 2500ms);
  Tap("LobbyForm.piggyBankBtn");
  ASSERT_LT(DateTime::Now(), PiggyBank::EndTime());
  EXPECT_EQ(TextOf("PiggyBankForm.remainTimeText"), "00:00:02");
  Run("run 3");
  EXPECT_EQ(TextOf("PiggyBankForm.remainTimeText"), Countdown::kEnded);
}

TEST_F(EntryTest, TheBanksLastChanceComesOnlyForCoinsThatCanBeBoughtAndSaysWhatItHolds) {
  LoadSave();
  Data::SetUserCurLevel(3);
  LocalPiggyBankData& bank = PiggyBank::Record();
  const int middle = bank.GetProgressCoins()[1];
  // Empty, one coin short of the middle mark, above it, and full: the last chance is due for the
  // latter two only.
  for (const int coins : {0, middle - 1, middle + 200, bank.CurMaxCoinCount()}) {
    SCOPED_TRACE(coins);
    // Past the 60 hours of showing but within the period. The mark that the last chance was shown
    // is cleared too, since each round needs it afresh.
    bank.SetShowTime(DateTime::Now() - 61h);
    bank.SetIsEndPopUp(false);
    bank.SetCurCoinCount(coins);
    BeginEntry();
    AwaitUnmasked();
    while (FrontForm() != "LobbyForm" && FrontForm() != "PiggyBankForm") {
      Dismiss(FrontForm(), "closeBtn");
      Run("run 0.7");
    }
    if (coins < middle) {
      EXPECT_EQ(FrontForm(), "LobbyForm");
      continue;
    }
    Run("run 1.2");
    EXPECT_TRUE(Shows("PiggyBankForm.lastChanceObj"));
    EXPECT_EQ(TextOf("PiggyBankForm.curCoinText"),
              coins == bank.CurMaxCoinCount() ? "已满" : std::to_string(coins));
    // Closing the bank's form without buying leads to a second form that asks once more.
    EXPECT_THAT(DismissPopUps(), ElementsAre("PiggyBankForm", "PiggyBankTipForm"));
  }
}

TEST_F(EntryTest, PagesTurnByTabAndByALongSwipe) {
  for (const int width : {720, 900}) {
    Restart({.size = {width, 1600}});
    Enter();
    // Seven tenths of the width is too short to turn the page, while the eight tenths below are
    // enough. At either end a further swipe stays put, hence the repeated 4 and 0.
    EXPECT_EQ(Swipe(-0.7f), 2);
    for (const int page : {3, 4, 4}) EXPECT_EQ(Swipe(-0.8f), page);
    for (const int page : {3, 2, 1, 0, 0}) EXPECT_EQ(Swipe(0.8f), page);
    // Jumps over several pages at a time, which swipes can't do.
    for (const int page : {4, 1, 3, 0, 2}) {
      Run(fmt::format("tap LobbyMoveTarget.btnList[{}]", page));
      EXPECT_EQ(Page(), page);
    }
  }
}

TEST_F(EntryTest, ADrawHoldsThePageAndTooFewCoinsLeadToTheShop) {
  Enter();
  // Exactly the price of one draw, which must be enough.
  Data::SetUserCoin(Numbers().PrizeDrawCost);
  Tap("LobbyForm.prizeDrawBtn");
  Tap("PrizeDrawPlate.prizeDrawBtn");
  // While the wheel spins, neither a tab nor a swipe may leave the page.
  Run("tap HomeTab");
  EXPECT_EQ(Swipe(-0.9f), LobbyPage::kPrizeDraw);
  Run("until GetAwardForm\nrun 0.5");
  DismissPopUps();

  Data::SetUserCoin(0);
  Tap("PrizeDrawPlate.prizeDrawBtn");
  Tap("BuyCoinForm.rightBtn");
  EXPECT_EQ(FrontForm(), "LobbyForm");
  EXPECT_EQ(Page(), LobbyPage::kShop);
}

TEST_F(EntryTest, OnlyTheEditorChoosesALevelAndOnlyOneOfTheTable) {
  Enter();
  EXPECT_FALSE(Shows("LobbyForm.editorPlate"));
  EXPECT_FALSE(Shows("LobbyForm.recommendBtn"));
  Restart({.editor = true});
  Enter();
  const int count = Config().TbLevelsData->Count();
  // One past the last index, a negative number, digits followed by a letter, and a number too
  // large for 32 bits. Each must end in a tip and leave the level as it was.
  for (const std::string& text :
       {std::to_string(count), std::string("-1"), std::string("2x"), std::string("99999999999")}) {
    Run("type LobbyForm.levelInputField " + text +
        "\ntap LobbyForm.editorStartButton\nuntil TipsForm\ngone TipsForm");
    EXPECT_FALSE(IsOpen("StartGameForm")) << text;
    EXPECT_EQ(Data::UserCurLevel(), 0);
  }
  Run(fmt::format("type LobbyForm.levelInputField {}\ntap LobbyForm.editorStartButton\nuntil StartGameForm",
                  count - 1));
  EXPECT_EQ(Data::UserCurLevel(), count - 1);
}

TEST_F(EntryTest, AnExplanationGivesItsFormBack) {
  Enter();
  for (const auto [button, form] :
       {std::pair{"collectTaskPlate", "CollectTaskForm"}, {"piggyBankBtn", "PiggyBankForm"}}) {
    Tap(fmt::format("LobbyForm.{}", button));
    DoubleTap(fmt::format("{}.infoBtn", form));
    // The explanation stays open by itself; a tap elsewhere then closes it and leaves the form
    // beneath, to be dismissed as the only one.
    Run("run 3");
    EXPECT_TRUE(Shows(fmt::format("{}.infoPlate", form)));
    Run("tap 360 800\nrun 1");
    EXPECT_THAT(DismissPopUps(), ElementsAre(form));
  }
}

TEST_F(EntryTest, SettingsAndTheRatingAreStored) {
  Enter();
  Tap("LobbyForm.settingBtn");
  Tap("SettingForm/Music/Switch");
  EXPECT_EQ(Record<LocalSettingData>().MusicState(), CheckedState::Off);
  EXPECT_EQ(Record<LocalSettingData>().SoundState(), CheckedState::On);
  Tap("SettingForm.PrivicyButton");
  EXPECT_EQ(TextOf("LegalTextForm.title"), "隐私政策");
  DismissPopUps();

  // The close button is held back at first: missing after 1.3 seconds, there after 1.6.
  Run("open CommentForm\nrun 1.3");
  EXPECT_FALSE(Shows("CommentForm.closeBtn"));
  Run("run 0.3");
  EXPECT_TRUE(Shows("CommentForm.closeBtn"));
  Run("tap CommentForm.commentBtn\ngone CommentForm");
  EXPECT_TRUE(Record<LocalCommentData>().IsComment());
}

TEST(CountdownTest, WritesDaysOrAClock) {
  // From a day upwards the text gives days and hours and drops the rest: 29.5 hours are 1 day and
  // 5 hours.
  EXPECT_EQ(Countdown::Words(29h + 30min), "1天5时");
  // Below a day it is a clock with the fraction cut off, so 5.5 seconds show as 05. A time already
  // past reads as zero.
  EXPECT_EQ(Countdown::Words(3h + 4min + 5500ms), "03:04:05");
  EXPECT_EQ(Countdown::Words(-1s), "00:00:00");
  EXPECT_EQ(Countdown::Glyphs(29h), "<sprite=1><sprite=10><sprite=5><sprite=11>");
  // The minutes are not carried over into hours, so they can exceed 59.
  EXPECT_EQ(Countdown::Minutes(125min + 7s), "125:07");
}

}  // namespace

}  // namespace orvane
