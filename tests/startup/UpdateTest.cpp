#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <iterator>
#include <thread>

#include "config/GlobalDataTable.h"
#include "config/map/LevelPointsData.h"
#include "drive/StartLevel.h"
#include "host/content/Settings.h"
#include "host/content/Template.h"
#include "host/content/update/RemoteManifest.h"
#include "host/device/Device.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"
#include "host/scene/Scene.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "playerdata/records/AllRecords.h"
#include "playerdata/save/PlayerData.h"
#include "playerdata/save/SaveFile.h"
#include "startup/ContentHost.h"
#include "startup/DynRes.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const std::string kTable = "gamemaindata_tbgamenumericaldata.json";
const std::string kNote = "Note.txt";

std::string TableWithCoins(int coins) {
  auto table = nlohmann::json::parse(ContentHost::BuiltInText(kTable));
  table[0]["user_init_coin_amount"] = coins;
  return table.dump();
}

// Where a hostile update would send the player's data.
LoopbackServer& Trap() {
  static LoopbackServer trap;
  return trap;
}

class UpdateTest : public StartScreenTest {
 protected:
  void SetUp() override {}

  Driver::Options HostMode() const { return {.settings = {{"playMode", "2"}, {"resUrl", url}}}; }
  static DynRes& Loader() { return *Scene::Get().Root().GetInChildren<DynRes>(); }
  std::string CacheFolder() const { return saves / "Cache/DefaultPackage"; }

  // Version "v2": a changed table and a new file.
  void PublishUpdate() {
    host.Put(kTable, TableWithCoins(4321));
    host.Put(kNote, "only in v2");
    host.Publish("v2");
  }

  // Through the start screen, as a player: only that proves the content.
  void EnterLobby() {
    if (!driver->Find("LoadingForm.isAgreeObj").IsActiveSelf()) driver->Run("tap LoadingForm.agreeBtn");
    driver->Run("tap LoadingForm.startButton\nuntil LobbyForm\nrun 1");
  }

  void ExpectStartOnUpdate() {
    Restart(HostMode());
    EXPECT_EQ(Content::Get().MountedPackage()->Version(), "v2");
    EXPECT_EQ(GlobalDataTable::Numbers().UserInitCoinAmount, 4321);
    EXPECT_EQ(Content::LoadNow<TextAsset>("Note")->text, "only in v2");
    ExpectWhole();
    EnterLobby();
  }

  void ExpectStartOnBuiltIn() {
    Restart(HostMode());
    EXPECT_EQ(Content::Get().MountedPackage()->Version(), ContentHost::BuiltInVersion());
    EXPECT_NE(GlobalDataTable::Numbers().UserInitCoinAmount, 4321);
    EXPECT_FALSE(Content::Has("Note"));
    ExpectWhole();
    EnterLobby();
  }

  // Every downloaded file, and all of the package in use that is not built in.
  void ExpectWhole() const {
    for (const std::string& name : Files::List(CacheFolder())) {
      if (name != "refused" && name != "started" && !name.ends_with(".manifest") && !name.ends_with(".part"))
        EXPECT_EQ(name, Digest::Sha256(Files::Read(CacheFolder() + "/" + name))) << "is not whole";
    }
    const Package& mounted = *Content::Get().MountedPackage();
    for (const auto& [address, source] : mounted.Assets()) {
      if (source.path.starts_with(CacheFolder()))
        EXPECT_EQ(Digest::Sha256(source.ReadFile()), mounted.FindFile(source.file)->sha256) << address;
    }
  }

  // Two starts on the built-in package, the manifest of `version` being `reply`.
  void ExpectManifestRefused(const LoopbackServer::Reply& reply, const std::string& version,
                             bool isRemembered) {
    SCOPED_TRACE(version);
    host.Publish(version);
    const std::string manifestPath = host.ManifestPath(version);
    host.server.On(manifestPath, reply);
    host.TakeRequests();
    ExpectStartOnBuiltIn();
    const std::vector<std::string> tries = {host.VersionPath(), manifestPath, manifestPath, manifestPath};
    EXPECT_EQ(host.TakeRequests(), isRemembered ? std::vector(tries.begin(), tries.begin() + 2) : tries);
    EXPECT_FALSE(Files::Exists(saves / "Escaped"));
    ExpectStartOnBuiltIn();
    EXPECT_EQ(host.TakeRequests(), isRemembered ? std::vector(tries.begin(), tries.begin() + 1) : tries);
  }

  ContentHost host;
  std::string url = host.server.Url();
};

TEST_F(UpdateTest, ByDefaultTheGameStartsOfflineAndItsScreenReplacesTheLoaders) {
  PublishUpdate();
  driver.emplace(Driver::Options{.settings = {{"resUrl", url}}});
  driver->Run("run 0.3");
  EXPECT_THAT(Loader().progressImage->FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  EXPECT_FALSE(Logged("开始加载游戏框架预制体"));

  driver->Run("until LoadingForm");
  EXPECT_FALSE(Loader().progressBar->IsActiveSelf());
  EXPECT_TRUE(Loader().loadingWindow->IsActiveSelf());
  driver->Run("run 1");
  EXPECT_FALSE(Loader().loadingWindow->IsActiveSelf());
  EXPECT_THAT(host.TakeRequests(), IsEmpty());
}

TEST_F(UpdateTest, OnlyWhatChangedIsFetchedOnceAndStaleFilesGo) {
  host.Put(kTable, TableWithCoins(77));
  host.Publish("v1");
  Restart(HostMode());
  EXPECT_EQ(GlobalDataTable::Numbers().UserInitCoinAmount, 77);
  EXPECT_THAT(host.TakeRequests(),
              ElementsAre(host.VersionPath(), host.ManifestPath("v1"), host.PathOf(kTable)));
  EXPECT_THAT(host.server.Requests().front().target, HasSubstr("?"));
  EXPECT_EQ(Loader().progressText->GetText(), "正在加载资源:" + kTable + " 100%");
  EXPECT_FALSE(Loader().progressBar->IsActiveSelf());

  PublishUpdate();
  ExpectStartOnUpdate();
  EXPECT_THAT(Files::List(CacheFolder()), SizeIs(4)) << "two files, a manifest and the version started on";
  EXPECT_THAT(Files::List(CacheFolder()), Not(Contains(Digest::Sha256(TableWithCoins(77)))));

  host.TakeRequests();
  ExpectStartOnUpdate();
  EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath()));

  // What is damaged on the disk is fetched again.
  for (const std::string& name : Files::List(CacheFolder()))
    Files::WriteText(CacheFolder() + "/" + name, "only in v3");
  ExpectStartOnUpdate();
}

// What an update might be, and whether the game may take it.
struct UpdateCase {
  const char* name;
  void (*publish)(ContentHost& host, const std::string& version);
  bool isTaken = false;
  bool isRemembered = false;  // Refused for good, and not fetched again.
  bool isServerGone = false;  // After this start.
  bool isAfterGood = false;   // It comes as v3 to a game on the good v2, which it keeps if this is not taken.
};

class UpdateTableTest : public UpdateTest, public testing::WithParamInterface<UpdateCase> {
 protected:
  void ExpectStartOn(bool isUpdate) { isUpdate ? ExpectStartOnUpdate() : ExpectStartOnBuiltIn(); }
};

// Each start ends in the lobby on a whole package, and asks nobody but the content host.
TEST_P(UpdateTableTest, AnUpdateIsTakenWholeAndOnlyOnceItStarts) {
  const UpdateCase& update = GetParam();
  if (update.isAfterGood) {
    PublishUpdate();
    ExpectStartOn(true);
  }
  const std::string version = update.isAfterGood ? "v3" : "v2";
  const bool isOnUpdate = update.isTaken || update.isAfterGood;
  update.publish(host, version);
  ExpectStartOn(isOnUpdate);
  if (update.isRemembered) EXPECT_TRUE(Logged("The game will not start on version " + version));

  host.TakeRequests();
  if (update.isServerGone) url = LoopbackServer::DeadUrl();
  ExpectStartOn(isOnUpdate);
  if (update.isRemembered) EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath()));
  EXPECT_THAT(Trap().Requests(), IsEmpty());
}

std::string WithComponentRenamed() {
  std::string gameCore = ContentHost::BuiltInText("GameCore.json");
  return gameCore.replace(gameCore.find("\"SoundComponent\""), 16, "\"SoundPlayer\"");
}

// Every service of the game, sent to a server of the update's choosing.
std::string WithServicesElsewhere() {
  auto settings = nlohmann::json::parse(ContentHost::BuiltInText("Settings.json"));
  for (auto& [key, value] : settings.items()) {
    if (key.ends_with("Host")) value = Trap().Url();
  }
  return settings.dump();
}

void PublishChangedSettings(ContentHost& host, const std::string& version) {
  host.Put("Settings.json", WithServicesElsewhere());
  host.Publish(version);
}

void PublishGameCoreThatCannotStart(ContentHost& host, const std::string& version) {
  host.Put("GameCore.json", WithComponentRenamed());
  host.Publish(version);
}

INSTANTIATE_TEST_SUITE_P(
    Updates, UpdateTableTest,
    testing::Values(UpdateCase{.name = "Good",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     host.Put(kTable, TableWithCoins(4321));
                                     host.Put(kNote, "only in v2");
                                     host.Publish(version);
                                   },
                               .isTaken = true},
                    UpdateCase{
                        .name = "ChangedSettings", .publish = PublishChangedSettings, .isRemembered = true},
                    UpdateCase{.name = "GameCoreThatCannotStart",
                               .publish = PublishGameCoreThatCannotStart,
                               .isRemembered = true},
                    UpdateCase{.name = "MalformedTable",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     host.Put(kTable, R"([{"user_init_coin_amount": "many"}])");
                                     host.Publish(version);
                                   },
                               .isRemembered = true},
                    UpdateCase{.name = "FileCutShort",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     host.Put(kNote, "only in v2");
                                     host.Publish(version);
                                     host.server.On(host.PathOf(kNote), {"only in"});
                                   }},
                    UpdateCase{.name = "ServerGoneMidFile",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     host.Put(kNote, "only in v2");
                                     host.Publish(version);
                                     host.server.On(host.PathOf(kNote),
                                                    {.body = "only in v2", .breaksOff = true});
                                   },
                               .isServerGone = true},
                    UpdateCase{.name = "LobbyThatCannotBeBuilt",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     std::string lobby = ContentHost::BuiltInText("LobbyForm.json");
                                     lobby.replace(lobby.find(R"("include": "SignPlate")"), 22,
                                                   R"("include": "NoSuchPlate")");
                                     host.Put("LobbyForm.json", lobby);
                                     host.Publish(version);
                                   },
                               .isRemembered = true},
                    // What the publishing tool would have refused, served all the same.
                    UpdateCase{.name = "EmptyChestTable",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     host.Put("levelkeydata_tblevelkey.json", "[]");
                                     host.Publish(version);
                                   },
                               .isRemembered = true},
                    UpdateCase{.name = "LevelNamingAMissingMakeUp",
                               .publish =
                                   [](ContentHost& host, const std::string& version) {
                                     const std::string file = "orvanelevel_tblevelsdata.json";
                                     auto levels = nlohmann::json::parse(ContentHost::BuiltInText(file));
                                     levels[0]["path_Ball_id"] = {999};
                                     host.Put(file, levels.dump());
                                     host.Publish(version);
                                   },
                               .isRemembered = true},
                    UpdateCase{.name = "ChangedSettingsAfterGood",
                               .publish = PublishChangedSettings,
                               .isRemembered = true,
                               .isAfterGood = true},
                    UpdateCase{.name = "GameCoreThatCannotStartAfterGood",
                               .publish = PublishGameCoreThatCannotStart,
                               .isRemembered = true,
                               .isAfterGood = true}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// A fault that only starting shows: the checks pass, and then the game fails on its way to the start screen.
void PublishUpdateThatFailsToStart(ContentHost& host, const std::string& version) {
  std::string gameCore = ContentHost::BuiltInText("GameCore.json");
  const std::string entrance = R"("entrance": "ProcedureLaunch")";
  host.Put("GameCore.json",
           gameCore.replace(gameCore.find(entrance), entrance.size(), R"("entrance": "Nowhere")"));
  host.Publish(version);
}

// A start screen shows on content that breaks later: an update that the game quit or was killed on there
// proves nothing, so a refused one after it falls back on the built-in package.
TEST_F(UpdateTest, OnlyReachingTheLobbyProvesAnUpdate) {
  PublishUpdate();
  Restart(HostMode());
  EXPECT_EQ(Content::Get().MountedPackage()->Version(), "v2");
  PublishChangedSettings(host, "v3");
  ExpectStartOnBuiltIn();
}

// Between the start screen and the lobby a fault still refuses the update, as one before the start screen
// does.
TEST_F(UpdateTest, AnUnhandledErrorBeforeTheLobbyRefusesTheUpdate) {
  PublishUpdate();
  Restart(HostMode());
  EXPECT_EQ(Content::Get().MountedPackage()->Version(), "v2");
  Console::ReportUnhandled("the start screen", std::make_exception_ptr(std::runtime_error("no lobby")));
  EXPECT_TRUE(Loader().IsShowingStartError());
  EXPECT_EQ(Loader().errorMessage->GetText(), "更新的游戏资源无法加载，请重新启动游戏。");
  // Past the start screen it still fails a driven run, as it did before the error screen came up there.
  EXPECT_THROW(driver->Run("run 0.1"), DriveError);
  ExpectStartOnBuiltIn();
  EXPECT_TRUE(Logged("Version v2 was refused before"));
}

// On the built-in package there is nothing to fall back on, so past the start screen the game goes on as it
// can.
TEST_F(UpdateTest, AnUnhandledErrorBeforeTheLobbyOnTheBuiltInPackageLeavesTheGameOn) {
  Restart(HostMode());
  EXPECT_EQ(Content::Get().MountedPackage()->Version(), ContentHost::BuiltInVersion());
  Console::ReportUnhandled("the start screen", std::make_exception_ptr(std::runtime_error("no lobby")));
  EXPECT_FALSE(Loader().IsShowingStartError());
  EXPECT_THROW(driver->Run("run 0.1"), DriveError);
  ExpectStartOnBuiltIn();
}

// The update is dropped, and the next start is on the built-in package.
TEST_F(UpdateTest, AnUpdateThatStillFailsToStartIsDroppedForTheNextStart) {
  PublishUpdateThatFailsToStart(host, "v2");
  driver.emplace(Driver::Options{.saves = saves.path, .settings = HostMode().settings});
  driver->RunUntil([] { return Loader().IsShowingStartError(); }, "the error screen");
  EXPECT_EQ(Loader().errorMessage->GetText(), "更新的游戏资源无法加载，请重新启动游戏。");

  host.TakeRequests();
  ExpectStartOnBuiltIn();
  EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath()));
}

// The clean-up before that start, with the failing version already mounted, kept what the game had.
TEST_F(UpdateTest, AnUpdateThatStillFailsToStartFallsBackOnTheUpdateBeforeIt) {
  PublishUpdate();
  ExpectStartOnUpdate();
  PublishUpdateThatFailsToStart(host, "v3");
  driver.emplace(Driver::Options{.saves = saves.path, .settings = HostMode().settings});
  driver->RunUntil([] { return Loader().IsShowingStartError(); }, "the error screen");

  host.TakeRequests();
  ExpectStartOnUpdate();
  EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath()));
}

// A build of the program that came before this one proved the update and started on it, which proves nothing
// about this build: its GameCore no longer starts here.
TEST_F(UpdateTest, AnUpdateThatAnEarlierBuildTookIsProvenAgain) {
  PublishGameCoreThatCannotStart(host, "v2");
  std::filesystem::create_directories(CacheFolder());
  Files::WriteText(CacheFolder() + "/" + Digest::Sha256("v2") + ".manifest", host.manifest.dump());
  const std::string gameCore = WithComponentRenamed();
  Files::WriteText(CacheFolder() + "/" + Digest::Sha256(gameCore), gameCore);
  Files::WriteText(CacheFolder() + "/started", "v2\nan earlier build");

  ExpectStartOnBuiltIn();
  EXPECT_TRUE(Logged("The game will not start on version v2"));
}

// Without the host's word the game is on the update it last started on, as after a refusal, while that is
// whole; such a start chooses nothing.
TEST_F(UpdateTest, OfflineOrRefusingTheGameStaysOnTheUpdateItLastStartedOnWhileItIsWhole) {
  PublishUpdate();
  ExpectStartOnUpdate();
  const std::function<void()> offline[] = {
      [this] { url = LoopbackServer::DeadUrl(); },
      [this] { host.server.On(host.VersionPath(), {.status = 500}); },
      [this] {
        host.Publish("v3");
        host.server.On(host.ManifestPath("v3"), {.status = 404});
      },
  };
  for (const auto& goOffline : offline) {
    goOffline();
    ExpectStartOnUpdate();
    url = host.server.Url();
    host.Publish("v2");
  }

  PublishChangedSettings(host, "v3");
  ExpectStartOnUpdate();
  Files::Delete(CacheFolder() + "/" + Digest::Sha256("only in v2"));
  ExpectStartOnBuiltIn();
  EXPECT_TRUE(Logged("Version v2 is no longer whole here"));
}

// A fault that the checks could not foresee: a level of a started update that cannot be built leaves the
// update for the next start, and the player's level stays.
TEST_F(UpdateTest, ALevelThatCannotBeBuiltAfterTheLobbyLeavesTheUpdate) {
  PublishUpdate();
  ExpectStartOnUpdate();
  StartLevel(*driver, 2, std::make_shared<LevelPointsData>());
  driver->Run("until LobbyForm\nuntil TipsForm");
  EXPECT_EQ(driver->Run("print TipsForm.contentText"),
            "text: 关卡加载失败，体力和道具已退还。请重新启动游戏，即可继续闯关\n");

  host.TakeRequests();
  ExpectStartOnBuiltIn();
  EXPECT_TRUE(Logged("Version v2 was refused before"));
  EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath()));
  EXPECT_EQ(UserDataManager::Data::UserCurLevel(), 2);
}

// Past the lobby only a content error of an update stops play; the player is told to start again, and the
// next start is on what the game had.
TEST_F(UpdateTest, AContentErrorAfterTheLobbyLeavesTheUpdate) {
  PublishUpdate();
  ExpectStartOnUpdate();
  Console::ReportUnhandled("a form", std::make_exception_ptr(std::runtime_error("not the content")));
  EXPECT_FALSE(Loader().IsShowingStartError());
  EXPECT_THROW(driver->Run("run 0.1"), DriveError);
  ExpectStartOnUpdate();

  Console::ReportUnhandled("a form", std::make_exception_ptr(ContentError("no such plate")));
  EXPECT_TRUE(Loader().IsShowingStartError());
  EXPECT_EQ(Loader().errorMessage->GetText(), "更新的游戏资源无法加载，请重新启动游戏。");
  EXPECT_THROW(driver->Run("run 0.1"), DriveError);
  ExpectStartOnBuiltIn();
  Console::ReportUnhandled("a form", std::make_exception_ptr(ContentError("no such plate")));
  EXPECT_FALSE(Loader().IsShowingStartError());
}

// Levels that only an update has: what the player reached there is never stored lower, whatever is mounted.
TEST_F(UpdateTest, TheStoredLevelNeverFallsWhenFewerLevelsAreMounted) {
  const std::string levelsFile = "orvanelevel_tblevelsdata.json";
  auto levels = nlohmann::json::parse(ContentHost::BuiltInText(levelsFile));
  const int builtInCount = static_cast<int>(levels.size());
  for (int id = builtInCount; id < builtInCount + 3; ++id) {
    levels.push_back(levels.back());
    levels.back()["id"] = id;
  }
  host.Put(levelsFile, levels.dump());
  host.Publish("v2");
  const int reached = builtInCount + 1;
  Restart(HostMode());
  EnterLobby();
  UserDataManager::Data::SetUserCurLevel(reached);

  const auto expectStartAt = [&](int played) {
    Restart(HostMode());
    EnterLobby();
    EXPECT_EQ(UserDataManager::Data::UserCurLevel(), played);
    std::string shown;
    for (const char digit : std::to_string(played + 1)) shown += fmt::format("<sprite={}>", digit);
    EXPECT_EQ(driver->Run("print LobbyForm.curLevelText"), "text: " + shown + "\n");
    EXPECT_EQ(SaveFile::Read<PlayerData>()->GameData.UserCurLevel, reached);
  };
  url = LoopbackServer::DeadUrl();
  expectStartAt(reached);
  Files::Delete(CacheFolder() + "/" + Digest::Sha256(levels.dump()));
  expectStartAt(builtInCount - 1);
  url = host.server.Url();
  expectStartAt(reached);
}

// The same for the stages of the chests, the collection task and an upgrade: a start on fewer rows writes
// these records whole, and must write what was reached.
TEST_F(UpdateTest, StagesThatOnlyAnUpdateHasAreNeverStoredLower) {
  const std::string chestsFile = "levelkeydata_tblevelkey.json";
  const std::string stagesFile = "collecttask_tbcollecttaskdata.json";
  const std::string bombFile = "varyballleveldata_tbbombleveldata.json";
  std::map<std::string, int> builtInCount;
  std::string chestRows;
  for (const std::string& file : {chestsFile, stagesFile, bombFile}) {
    auto rows = nlohmann::json::parse(ContentHost::BuiltInText(file));
    builtInCount[file] = static_cast<int>(rows.size());
    rows.push_back(rows.back());
    rows.back()["id"] = builtInCount[file];
    host.Put(file, rows.dump());
    if (file == chestsFile) chestRows = rows.dump();
  }
  PublishUpdate();
  const auto chests = []() -> LocalLevelKeyData& { return UserDataManager::LocalData<LocalLevelKeyData>(); };
  const auto stages = []() -> LocalCollectTaskData& {
    return UserDataManager::LocalData<LocalCollectTaskData>();
  };
  const auto upgrades = []() -> LocalLevelUpData& { return UserDataManager::LocalData<LocalLevelUpData>(); };
  const auto expectReached = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(chests().CurLevel(), builtInCount[chestsFile]);
    EXPECT_EQ(stages().CurLevel(), builtInCount[stagesFile]);
    EXPECT_EQ(upgrades().GetLevel(VaryBallType::Bomb), builtInCount[bombFile]);
  };
  ExpectStartOnUpdate();
  chests().SetCurLevel(builtInCount[chestsFile]);
  stages().SetCurLevel(builtInCount[stagesFile]);
  while (upgrades().GetLevel(VaryBallType::Bomb) < builtInCount[bombFile])
    upgrades().LevelUp(VaryBallType::Bomb);
  expectReached("reached on the update");

  url = LoopbackServer::DeadUrl();
  Files::Delete(CacheFolder() + "/" + Digest::Sha256(chestRows));
  ExpectStartOnBuiltIn();
  // What a start on the built-in package plays, and what it writes.
  EXPECT_EQ(chests().CurLevelNeedKeyCount(),
            GlobalDataTable::Tables()->TbLevelKey->DataList().back().NeedKeyCount);
  EXPECT_TRUE(stages().IsMaxLevel());
  chests().SetTreasureChestKeyCount(chests().TreasureChestKeyCount() + 1);
  stages().SetCurCollectCount(1);
  upgrades().LevelUp(VaryBallType::Bomb);
  upgrades().LevelUp(VaryBallType::Pause);
  driver->Run("run 1");

  url = host.server.Url();
  ExpectStartOnUpdate();
  expectReached("back on the update");
}

TEST_F(UpdateTest, ARetryGoesOnFromWhereTheBrokenOneEnded) {
  PublishUpdate();
  host.server.On(host.PathOf(kNote), {.body = "only in v2", .breaksOffTimes = 1});
  ExpectStartOnUpdate();
  std::vector<LoopbackServer::Request> tries;
  std::ranges::copy_if(host.server.Requests(), std::back_inserter(tries),
                       [&](const auto& request) { return request.target == host.PathOf(kNote); });
  ASSERT_THAT(tries, SizeIs(2));
  EXPECT_FALSE(tries[0].headers.contains("Range"));
  EXPECT_EQ(tries[1].headers.at("Range"), "bytes=5-");
}

// The rule is a stall, never the length of the whole transfer: this file takes eight times the bound.
TEST_F(UpdateTest, ASteadySlowLinkDeliversTheUpdate) {
  const std::string note(24, 'n');
  host.Put(kNote, note);
  host.Publish("v2");
  host.server.On(host.PathOf(kNote), {.body = note, .millisecondsPerByte = 100});
  driver.emplace(Driver::Options{.saves = saves.path, .settings = HostMode().settings, .launch = false});
  Template(
      "Scene",
      R"({"include": "LoadingScreen", "DynRes": {"downloadStallSeconds": 0.3, "downloadFloorBytesPerSecond": 1}})")
      .Instantiate();
  driver->Run("until LoadingForm");
  EXPECT_EQ(Content::LoadNow<TextAsset>("Note")->text, note);
  EXPECT_THAT(host.TakeRequests(), Contains(host.PathOf(kNote)).Times(1));
}

// A trickle counts as a stall, and the wait at the title is bounded; what did come is kept for the next
// start.
TEST_F(UpdateTest, ATrickleHoldsTheTitleOnlySoLongAndTheNextStartGoesOnFromWhatCame) {
  const std::string slow = "Slow.txt", text(200, 's');
  host.Put(slow, text);
  PublishUpdate();
  host.server.On(host.PathOf(slow), {.body = text, .millisecondsPerByte = 100});
  driver.emplace(Driver::Options{.saves = saves.path, .settings = HostMode().settings, .launch = false});
  Template("Scene",
           R"({"include": "LoadingScreen", "DynRes": {"downloadStallSeconds": 1, "updateWaitSeconds": 3}})")
      .Instantiate();
  const auto began = std::chrono::steady_clock::now();
  driver->Run("until LoadingForm");
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(6));
  EXPECT_TRUE(Logged("等待资源更新超时"));
  EXPECT_EQ(Content::Get().MountedPackage()->Version(), ContentHost::BuiltInVersion());
  const std::string part = CacheFolder() + "/" + Digest::Sha256(text) + ".part";
  ASSERT_TRUE(Files::Exists(part));
  const size_t kept = Files::ReadText(part).size();
  EXPECT_GT(kept, 0u);
  EXPECT_EQ(Files::ReadText(part), text.substr(0, kept));

  host.server.On(host.PathOf(slow), {text});
  host.TakeRequests();
  ExpectStartOnUpdate();
  EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath(), host.PathOf(slow)));
  EXPECT_EQ(host.server.Requests().back().headers.at("Range"), fmt::format("bytes={}-", kept));
}

// Each connection brings a little more, in later rounds too.
TEST_F(UpdateTest, AHostThatCutsEveryConnectionShortStillDeliversTheUpdate) {
  PublishUpdate();
  host.server.On(host.PathOf(kNote), {.body = "only in v2", .breaksOffAfter = 1});
  ExpectStartOnUpdate();
  EXPECT_THAT(host.TakeRequests(), Contains(host.PathOf(kNote)).Times(10));
}

// A large manifest takes long on a slow link: the screen says that it is coming.
TEST_F(UpdateTest, TheScreenShowsTheManifestComing) {
  PublishUpdate();
  host.server.On(host.ManifestPath("v2"), {.body = host.manifest.dump(), .millisecondsPerByte = 1});
  driver.emplace(HostMode());
  const std::string coming = "正在加载资源:" + Package::ManifestFileName(kDefaultPackageName, "v2") + " ";
  driver->RunUntil([&] { return Loader().progressText->GetText().starts_with(coming); },
                   "the manifest's progress");
  EXPECT_TRUE(Loader().progressText->GetText().ends_with("KB"));
}

TEST_F(UpdateTest, TheBarFollowsTheBytesAndAStalledFileTimesOut) {
  host.Put("First.txt", std::string(100, 'a'));
  host.Put("Second.txt", std::string(700, 'b'));
  host.Publish("v2");
  host.server.On(host.PathOf("Second.txt"), {.hangs = true});
  driver.emplace(HostMode());
  driver->RunUntil([] { return Loader().progressImage->FillAmount() > 0; }, "the first file");
  EXPECT_EQ(Loader().progressImage->FillAmount(), 0.125f);
  EXPECT_EQ(driver->Run("print DynRes.progressText"), "text: 正在加载资源:Second.txt 12%\n");

  // The loader's own download would wait a minute.
  const auto impatient = Loader().package->CreateDownloader({.furtherTries = 1, .stallSeconds = 0.1f});
  EXPECT_FALSE(Await(impatient->BeginDownload()));
  EXPECT_EQ(Content::Get().MountedPackage()->Version(), ContentHost::BuiltInVersion());
}

TEST_F(UpdateTest, WithoutAVersionFromTheHostTheBuiltInOneIsUsed) {
  PublishUpdate();
  const LoopbackServer::Reply replies[] = {{.status = 404}, {.hangs = true}, {"../../v2"}, {"<html>"}, {""}};
  for (const auto& reply : replies) {
    host.server.On(host.VersionPath(), reply);
    ExpectStartOnBuiltIn();
    EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath()));
    EXPECT_TRUE(Logged("Request package version : " + ContentHost::BuiltInVersion()));
  }
  for (const std::string& address : {LoopbackServer::DeadUrl(), std::string()}) {
    url = address;
    ExpectStartOnBuiltIn();
    EXPECT_FALSE(Logged("[error]"));
  }
}

// A file that came whole but wrong may be an old copy that a cache keeps under the same name: it is asked for
// once more past caches, and then the update waits for the next start. Any other fault gets every try.
TEST_F(UpdateTest, AFileThatNeverArrivesWholeLeadsOfflineAndTheNextStartRecovers) {
  PublishUpdate();
  const struct {
    LoopbackServer::Reply reply;
    int tries;
  } cases[] = {{{.status = 404}, 3 * 4},
               {{"only"}, 2},
               {{.body = "only in v2", .breaksOff = true}, 3 * 4},
               {{"ONLY IN V2"}, 2},
               {{std::string(1 << 20, 'x')}, 3 * 4}};
  for (const auto& [reply, tries] : cases) {
    SCOPED_TRACE(reply.body.substr(0, 20));
    host.server.On(host.PathOf(kNote), reply);
    const size_t before = host.server.Requests().size();
    ExpectStartOnBuiltIn();
    const std::vector<LoopbackServer::Request> requests = host.server.Requests();
    std::vector<LoopbackServer::Request> noteTries;
    std::ranges::copy_if(requests.begin() + static_cast<ptrdiff_t>(before), requests.end(),
                         std::back_inserter(noteTries),
                         [&](const auto& request) { return request.target == host.PathOf(kNote); });
    EXPECT_THAT(noteTries, SizeIs(tries));
    EXPECT_EQ(noteTries.back().headers.contains("Cache-Control"), tries == 2);
    EXPECT_TRUE(Logged("下载文件失败：Note.txt，错误信息："));
    EXPECT_TRUE(
        Logged(tries == 2 ? "资源文件与清单不符，下次启动再更新" : "更新资源清单失败，重试次数超过3次"));
    EXPECT_EQ(Loader().playMode, PlayMode::Offline);
    host.TakeRequests();
  }

  PublishUpdate();
  ExpectStartOnUpdate();
  EXPECT_THAT(host.TakeRequests(), Not(Contains(host.PathOf(kTable))));
}

TEST_F(UpdateTest, ACacheThatCannotBeWrittenLeadsOffline) {
  PublishUpdate();
  Files::WriteText(saves / "Cache", "a file in the folder's place");
  ExpectStartOnBuiltIn();
}

// A manifest that is JSON and wrong is refused for good; one that is missing, or that is no JSON (as a page
// that a network on the way serves in its place), is asked for again at the next start.
TEST_F(UpdateTest, AMissingOrHostileManifestIsRefusedBeforeAnyFileIsFetched) {
  PublishUpdate();
  const auto with = [this](const char* key, const nlohmann::json& value) {
    nlohmann::json manifest = host.manifest;
    manifest[nlohmann::json::json_pointer(key)] = value;
    return LoopbackServer::Reply{manifest.dump()};
  };
  const auto withFile = [&](const std::string& name, int64_t size, const std::string& sha256) {
    return with("/files/-", {{"name", name}, {"size", size}, {"sha256", sha256}});
  };
  const std::string digest = Digest::Sha256("x");
  const std::vector<std::function<LoopbackServer::Reply()>> transient = {
      [] { return LoopbackServer::Reply{.status = 404}; },
      [&] { return LoopbackServer::Reply{host.manifest.dump().substr(0, 500)}; },
  };
  const std::vector<std::function<LoopbackServer::Reply()>> refused = {
      [] {
        return LoopbackServer::Reply{R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') +
                                     R"(,"b":1,"c":2})"};
      },
      [] { return LoopbackServer::Reply{std::string(RemoteManifest::kMaxTextSize + 1, ' ')}; },
      [&] { return withFile("../../PlayerData.bytes", 1, digest); },
      [&] { return withFile(saves / "Escaped", 1, digest); },
      [&] { return withFile("a//x", 1, digest); },
      [&] { return withFile("./x", 1, digest); },
      [&] { return withFile("Fine.txt", 1, "../../Escaped"); },
      [&] { return withFile("Fine.txt", -1, digest); },
      [&] { return withFile("Fine.txt", int64_t{1} << 40, digest); },
      [&] { return with("/assets/GameCore/file", "/etc/passwd"); },
      [&] { return with("/assets", nlohmann::json::object()); },
      [&] { return with("/version", "../v2"); },
      [&] { return with("/package", "Other"); },
      // Read as one entry by the checks and as another by the package.
      [&] { return withFile("Settings.json", 3, digest); },
      [&] {
        const std::string text = host.manifest.dump();
        return LoopbackServer::Reply{std::string(text).insert(
            text.find(R"("assets":{)") + 10, R"("Settings":{"type":"text","file":"Note.txt"},)")};
      },
  };
  for (size_t at = 0; at < transient.size(); ++at)
    ExpectManifestRefused(transient[at](), fmt::format("t{}", at), false);
  for (size_t at = 0; at < refused.size(); ++at)
    ExpectManifestRefused(refused[at](), fmt::format("r{}", at), true);
}

TEST_F(UpdateTest, AGameKilledInMidDownloadStartsCleanAndGoesOnWhereItWas) {
  PublishUpdate();
  host.server.On(host.PathOf(kNote), {.hangs = true});
  const std::string program = Device::ProgramFolder() + "/orvane-drive", script = saves / "script";
  const std::string hostSetting = "resUrl=" + url;
  Files::WriteText(script, "until LoadingForm");
  const char* arguments[] = {program.c_str(), "--saves",           saves.path.c_str(), "--set", "playMode=2",
                             "--set",         hostSetting.c_str(), script.c_str(),     nullptr};
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
  while (!Files::Exists(CacheFolder() + "/" + Digest::Sha256(TableWithCoins(4321)))) {
    ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "it ended without the first file";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);

  url = LoopbackServer::DeadUrl();
  ExpectStartOnBuiltIn();

  // As if it had died while writing the second file.
  Files::WriteText(CacheFolder() + "/" + Digest::Sha256("only in v2") + ".tmp", "only");
  url = host.server.Url();
  PublishUpdate();
  host.TakeRequests();
  ExpectStartOnUpdate();
  EXPECT_THAT(host.TakeRequests(), ElementsAre(host.VersionPath(), host.PathOf(kNote)));
  EXPECT_THAT(Files::List(CacheFolder()), SizeIs(4));
}

TEST_F(UpdateTest, AFailedInitialisationIsRepeatedOnLaterFramesUntilItWorks) {
  driver.emplace(Driver::Options{.launch = false});
  const std::string name = "Late" + std::to_string(getpid());
  Template("Scene", R"({"include": "LoadingScreen", "DynRes": {"PackageName": ")" + name + R"("}})")
      .Instantiate();
  driver->Run("run 1.2");
  EXPECT_THAT(driver->Log(), Contains(HasSubstr("资源包初始化失败：")).Times(3));

  Files::WriteText(saves / Package::VersionFileName(name), "v0");
  Files::WriteText(saves / Package::ManifestFileName(name, "v0"),
                   R"({"package": "Late", "version": "v0", "files": [], "assets": {}})");
  std::filesystem::create_directory_symlink(saves.path, Package::BuiltInFolder(name));
  // It opens now, but has no framework to start.
  driver->Run("run 2");
  std::filesystem::remove(Package::BuiltInFolder(name));
  EXPECT_TRUE(Loader().IsShowingStartError());
  EXPECT_THAT(Loader().errorText->GetText(), HasSubstr("'GameCore'"));
}

TEST_F(UpdateTest, EditorSimulationStartsAndWebModeStopsWithAnError) {
  Restart({.settings = {{"playMode", "0"}}});
  driver.emplace(Driver::Options{.saves = saves.path, .settings = {{"playMode", "3"}}});
  driver->Run("run 1");
  EXPECT_THAT(Loader().errorText->GetText(), HasSubstr("Play mode 3 is not supported"));
}

}  // namespace
}  // namespace orvane
