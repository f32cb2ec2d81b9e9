/*
 * Checks which data a start gives the player, the local save or the cloud copy, and what becomes
 * of files it cannot use. StartOnline sets up a case by restarting, replacing the local save and
 * pointing both services at a loopback server; LoadSave then logs in, fetches the cloud copy with
 * the token and takes it if it is newer. The coins tell the winner: 111 local, 222 cloud, the
 * starting amount for a new save. Other tests put damaged, huge or foreign files in the folder and
 * look at what the next start reads, sets aside and writes.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "config/GlobalDataTable.h"
#include "host/content/Settings.h"
#include "host/device/Device.h"
#include "host/device/Files.h"
#include "host/device/Preferences.h"
#include "host/device/SaveFolder.h"
#include "playerdata/awards/PassRewards.h"
#include "playerdata/online/OnlineParam.h"
#include "playerdata/online/TouristLogin.h"
#include "playerdata/records/AllRecords.h"
#include "playerdata/save/PlayerData.h"
#include "playerdata/save/SaveFile.h"
#include "support/LoopbackServer.h"
#include "support/PlayerPermissions.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using Data = UserDataManager::Data;
using Reply = LoopbackServer::Reply;

using testing::HasSubstr;

const std::string kLoginPath = "/account/v1/guest/login";
const std::string kCloudPath = "/game/tq/data/load";
const Reply kLoggedIn = {R"({"code": 0, "data": {"userId": 7, "nikeName": "云", "userToken": "s3cret"}})"};

constexpr int kLocalCoins = 111;
constexpr int kCloudCoins = 222;
// The month comes first, so the cloud time 2026-01-04 12:00:01 used below is one second later.
const std::string kLocalTime = "01/04/2026 12:00:00";

// The message quotes the token and the level lies beyond the levels table, so taking this copy
// also tests that neither passes through as it is.
Reply CloudCopy(const std::string& time) {
  return {
      R"({"code": 0, "msg": "for s3cret", "data": {"coinCount": 222, "userCurLevel": 99999, "updateTime": ")" +
      time + R"(", "props": [{"propID": 378, "propCnt": 4}, {"propID": 400, "propCnt": 9}]}})"};
}

class SaveTest : public StartScreenTest {
 protected:
  // Without a localTime there is no save file at all, while an empty one gives a file that holds
  // 111 coins but no stamp. The file is replaced after the restart, since the new game has not
  // loaded it yet.
  void StartOnline(const std::optional<std::string>& localTime, const Reply& login, const Reply& cloud) {
    Restart();
    Files::Delete(savePath);
    if (localTime)
      SaveFile::Write(PlayerData{.UpdateTime = localTime, .GameData = {.CoinCount = kLocalCoins}});
    server.On(kLoginPath, login);
    server.On(kCloudPath, cloud);
    Settings::Override("allowLoopbackHttp", "1");
    Settings::Override("accountHost", server.Url());
    Settings::Override("playerDataHost", server.Url());
  }

  LoopbackServer server;
  const std::string savePath = saves / "PlayerData.bytes";
};

TEST_F(SaveTest, OfflineANewSaveIsThereAtOnceAndWrittenUnstamped) {
  EXPECT_THROW(Data::UserCoin(), std::logic_error);
  EXPECT_TRUE(UserDataManager::LoadPlayerData().IsDone());
  EXPECT_EQ(Data::UserCoin(), GlobalDataTable::Numbers().UserInitCoinAmount);
  EXPECT_EQ(UserDataManager::PlayerData().UserData.Name, "游客");
  // Without a stamp, this new save gives way to any cloud copy with a readable time, as the cases
  // of the next test show.
  EXPECT_FALSE(SaveFile::Read<PlayerData>()->IsStamped());

  StartOnline(kLocalTime, kLoggedIn, {});
  Device::Get().SetNetworkReachable(false);
  EXPECT_TRUE(UserDataManager::LoadPlayerData().IsDone());
  EXPECT_EQ(Data::UserCoin(), kLocalCoins);
}

TEST_F(SaveTest, TheCloudCopyIsTakenOnlyWhenItIsNewer) {
  const std::int64_t newCoins = GlobalDataTable::Numbers().UserInitCoinAmount;
  // A save with an empty time counts as unused: it yields to a cloud copy and, where there is
  // none, to the starting coins, in spite of its 111. A time that is present but unreadable keeps
  // the local save. A cloud time that is equal, empty or unreadable does not win.
  const struct {
    std::optional<std::string> local;
    std::string cloud;
    std::int64_t coins;
  } cases[] = {{kLocalTime, "2026-01-04 12:00:01", kCloudCoins},
               {kLocalTime, kLocalTime, kLocalCoins},
               {kLocalTime, "", kLocalCoins},
               {kLocalTime, "tomorrow", kLocalCoins},
               {"smudged", kLocalTime, kLocalCoins},
               {"", kLocalTime, kCloudCoins},
               {"", "", newCoins},
               {std::nullopt, "", newCoins},
               {std::nullopt, kLocalTime, kCloudCoins}};
  for (const auto& [local, cloud, coins] : cases) {
    SCOPED_TRACE(local.value_or("no file") + " against " + cloud);
    StartOnline(local, kLoggedIn, CloudCopy(cloud));
    LoadSave();
    EXPECT_EQ(Data::UserCoin(), coins);
    // A copy just taken is in memory while the file still holds 111. The write follows in a later
    // frame, so tests that need it on disk run the game for 0.1 first.
    if (local) EXPECT_EQ(SaveFile::Read<PlayerData>()->GameData.CoinCount, kLocalCoins);
  }

  EXPECT_EQ(Data::UserCurLevel(), GlobalDataTable::Tables()->TbLevelsData->Count() - 1);
  EXPECT_EQ(Data::HourGlassPropCount(), 4);
  EXPECT_EQ(UserDataManager::PlayerData().UserData.Name, "云");
  EXPECT_THAT(server.Requests().front().body, HasSubstr(R"({"deviceCode":")" + Device::UniqueIdentifier()));
  EXPECT_EQ(server.Requests().back().headers.at("token"), "s3cret");
  Data::SetUserCoin(1);
  EXPECT_FALSE(Logged("s3cret"));
  EXPECT_THAT(Files::ReadText(savePath), testing::Not(HasSubstr("s3cret")));
}

TEST_F(SaveTest, AFaultyServiceCostsNoProgressAndLeaksNoToken) {
  // Each fault is tried at login and at the cloud request. At login the cloud offers 222 coins
  // stamped 2030, so keeping 111 shows that a failed login takes nothing. The 100,000 open
  // brackets would drive a parser that calls itself per level very deep.
  const Reply faults[] = {{.hangs = true},
                          {.status = 500},
                          {"<html>"},
                          {R"({"code": 0, "data": {"userToken": "s3cret)"},
                          {R"({"code": 0})"},
                          {R"({"code": 1, "msg": "no", "data": {"updateTime": "2030-01-01 00:00:00"}})"},
                          {R"({"data": {"userId": "7", "updateTime": "2030-01-01 00:00:00"}})"},
                          {R"({"code": 0, "data": {"userId": 7, "userToken": ""}})"},
                          {R"({"code": 3, "msg": "bad s3cret", "data": {"userToken": "s3cret"}})"},
                          {std::string(100'000, '[')}};
  for (const Reply& fault : faults) {
    for (const bool isAtLogin : {true, false}) {
      SCOPED_TRACE(fault.body.substr(0, 80));
      StartOnline(kLocalTime, isAtLogin ? fault : kLoggedIn,
                  isAtLogin ? CloudCopy("2030-01-01 00:00:00") : fault);
      LoadSave();
      EXPECT_EQ(Data::UserCoin(), kLocalCoins);
      // A fault in the cloud reply must not be reported as a failed login.
      EXPECT_EQ(Logged("游客登录失败："), isAtLogin);
      EXPECT_FALSE(Logged("s3cret"));
    }
  }
}

// A service may quote the token back anywhere, in any of JSON's spellings, also within a string that quotes
// JSON again. Its middle stays as it is in each, so a log that holds any of them holds "S3CRET".
TEST_F(SaveTest, NoSpellingOfTheTokenReachesTheLog) {
  // This is the token as JSON writes it. Once read it is tok/S3CRET+v4, because \/ stands for a
  // plain slash.
  const std::string token = R"(tok\/S3CRET+v4)";
  // Every spelling in each reply, so that a few starts try them all: each start waits on real requests.
  const std::string spellings =
      R"(tok/S3CRET+v4 tok\/S3CRET+v4 \u0074ok\u002FS3CRET+v4 tok\\\/S3CRET+v4 tok\\u002fS3CRET+v4)";
  const std::string login = fmt::format(
      R"({{"code": 0, "msg": "hello {0}", "data": {{"userId": 7, "nikeName": "{0}", "userToken": "{1}"}}}})",
      spellings, token);
  const std::string copy = fmt::format(
      R"({{"code": 0, "msg": "for {0}", "data": {{"coinCount": 222, "updateTime": "2030-01-01 00:00:00 {0}"}}}})",
      spellings);
  for (const std::string& cloud : {copy, fmt::format(R"({{"code": 3, "msg": "bad {}"}})", spellings)}) {
    SCOPED_TRACE(cloud);
    StartOnline(kLocalTime, {login}, {cloud});
    LoadSave();
    EXPECT_TRUE(Logged("游客登录成功"));
    // These lines show that the reply did reach the log, so the missing S3CRET means it was hidden
    // and not that nothing was logged.
    EXPECT_TRUE(Logged(cloud == copy ? "服务区数据：coinCount 222" : "服务区数据：code 3 bad"));
    EXPECT_FALSE(Logged("S3CRET"));
  }
  // A refused login quotes it too.
  StartOnline(
      kLocalTime,
      {fmt::format(R"({{"code": 5, "msg": "no {}", "data": {{"userToken": "{}"}}}})", spellings, token)},
      {copy});
  LoadSave();
  EXPECT_TRUE(Logged("游客登录失败：no"));
  EXPECT_FALSE(Logged("S3CRET"));
}

TEST_F(SaveTest, ACloudCopysCountsAreTakenWithinTheirRange) {
  // Negative counts become 0 and large ones stop at the type's limit: 2147483648 is one more than
  // an int holds and is taken as 2147483647. The largest 64-bit coin count fits and stays.
  const struct {
    std::string coins, bombs;
    std::int64_t coinsTaken;
    int bombsTaken;
  } cases[] = {{"-1000000", "-3", 0, 0},
               {"9223372036854775807", "2147483648", std::numeric_limits<std::int64_t>::max(),
                std::numeric_limits<int>::max()},
               {"5", "-9223372036854775808", 5, 0},
               {"0", "7", 0, 7}};
  int day = 0;
  for (const auto& [coins, bombs, coinsTaken, bombsTaken] : cases) {
    SCOPED_TRACE(fmt::format("{} coins, {} bombs", coins, bombs));
    // A later stamp each time, since a copy once taken does not win again.
    StartOnline(
        kLocalTime, kLoggedIn,
        {fmt::format(R"({{"code": 0, "data": {{"coinCount": {}, "updateTime": "2030-01-{:02} 00:00:00", )"
                     R"("props": [{{"propID": 379, "propCnt": {}}}]}}}})",
                     coins, ++day, bombs)});
    LoadSave();
    EXPECT_EQ(Data::UserCoin(), coinsTaken);
    EXPECT_EQ(Data::GetPropCountByType(PropType::Bomb), bombsTaken);
    EXPECT_EQ(Logged("超出范围"), coins != std::to_string(coinsTaken) || bombs != std::to_string(bombsTaken));
    // In the second case the bombs are already at the limit, so one more must not wrap round to a
    // negative count. In the others this award makes the count at least 1.
    UserDataManager::Award::GetAwardNoPop({{PropType::Bomb, 1}});
    driver->Run("run 0.1");
    EXPECT_GE(SaveFile::Read<PlayerData>()->GameData.BombPropCount, 1);
  }
}

TEST_F(SaveTest, TheTokenGoesOnlyToAnHttpsAddress) {
  StartOnline(kLocalTime, kLoggedIn, CloudCopy("2030-01-01 00:00:00"));
  Settings::Override("allowLoopbackHttp", "0");
  LoadSave();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(Logged("'accountHost' is not https"));

  StartOnline(kLocalTime, kLoggedIn, CloudCopy("2030-01-01 00:00:00"));
  Settings::Override("playerDataHost", "http://192.0.2.1");
  LoadSave();
  // The one request is the login. The cloud request, which would carry the token, is refused and
  // the local coins stay.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Data::UserCoin(), kLocalCoins);
  EXPECT_TRUE(Logged("'playerDataHost' is not https"));
}

TEST_F(SaveTest, UnreadableFilesAreSetAsideAndReplaced) {
  Files::WriteText(savePath, "rubbish");
  // With this name taken, the new rubbish has to go to .2.corrupt instead of replacing what was
  // set aside earlier.
  Files::WriteText(savePath + ".corrupt", "older rubbish");
  // These bytes are well formed but belong to another record type, which also counts as
  // unreadable.
  Files::Write(saves / "LocalSignData.bytes", WriteObjectStream(LocalReviveData()));
  Files::WriteText(saves / "LocalEnergyData.bytes", "");
  LoadSave();
  EXPECT_EQ(Data::UserCoin(), GlobalDataTable::Numbers().UserInitCoinAmount);
  EXPECT_EQ(Record<LocalSignData>().SignCount(), 0);
  EXPECT_EQ(Record<LocalEnergyData>().EnergyCount(), GlobalDataTable::Numbers().UserInitEnergyAmount);
  EXPECT_EQ(Files::ReadText(savePath + ".2.corrupt"), "rubbish");
  EXPECT_TRUE(Files::Exists(saves / "LocalSignData.bytes.corrupt"));
  EXPECT_TRUE(SaveFile::Read<LocalSignData>());
  EXPECT_TRUE(Logged("[error] 存档无法读取"));
}

TEST_F(SaveTest, ACloudCopyFromTheFutureWinsOnceAndLaterPlayIsKept) {
  StartOnline(kLocalTime, kLoggedIn, CloudCopy("2030-01-01 00:00:00"));
  LoadSave();
  EXPECT_EQ(Data::UserCoin(), kCloudCoins);
  // By time alone the copy stamped 2030 could win again at each start and undo this play. The
  // overrides are repeated below so that both later starts are offered the same copy, and 333 must
  // hold against it.
  Data::SetUserCoin(333);
  for (int start = 0; start < 2; ++start) {
    // A platform that clears its preferences forgets no taken copy.
    Preferences::DeleteAll();
    Restart();
    Settings::Override("allowLoopbackHttp", "1");
    Settings::Override("accountHost", server.Url());
    Settings::Override("playerDataHost", server.Url());
    LoadSave();
    EXPECT_EQ(Data::UserCoin(), 333);
  }
}

TEST_F(SaveTest, ACloudCopyTakenIsKeptByTheNextStartThoughNothingChanged) {
  for (const std::string cloud : {"2026-01-04 12:00:01", "2030-01-01 00:00:00"}) {
    SCOPED_TRACE(cloud);
    StartOnline(kLocalTime, kLoggedIn, CloudCopy(cloud));
    LoadSave();
    EXPECT_EQ(Data::UserCoin(), kCloudCoins);
    // This gives the game time to write the copy. Were it noted as taken without its contents
    // being saved, the next start would turn it down and come back with 111.
    driver->Run("run 0.1");
    Restart();
    Settings::Override("allowLoopbackHttp", "1");
    Settings::Override("accountHost", server.Url());
    Settings::Override("playerDataHost", server.Url());
    LoadSave();
    EXPECT_EQ(Data::UserCoin(), kCloudCoins);
  }
}

TEST_F(SaveTest, ASaveThatCannotBeOpenedIsNotDamageAndIsLeftAlone) {
  const PlayerPermissions held;
  LoadSave();
  Data::SetUserCoin(500);
  driver.reset();
  std::filesystem::permissions(savePath, std::filesystem::perms::none);
  Restart();
  LoadSave();
  // Played on a save that could not be opened, these coins do not reach the disk, since writing
  // them would replace the 500 still in the file. With the permissions restored, the last start
  // finds the 500.
  Data::SetUserCoin(700);
  driver->Run("run 0.1");
  std::filesystem::permissions(savePath, std::filesystem::perms::owner_all);
  EXPECT_FALSE(Files::Exists(savePath + ".corrupt"));
  EXPECT_TRUE(Logged("存档提示：cannot-open"));
  driver.reset();
  Restart();
  LoadSave();
  EXPECT_EQ(Data::UserCoin(), 500);
}

// Its previous generation may hold rewards that the lobby has granted, so a damaged file is only set aside.
TEST_F(SaveTest, DamagedPassRewardsAreSetAsideAndNeverGrantedAgain) {
  LoadSave();
  PassRewards::Store({.awards = {{PropType::Coin, 50}}, .piggyBankCoins = 0});
  driver->Run("run 0.1");
  ASSERT_TRUE(PassRewards::Take());
  driver.reset();
  Files::WriteText(saves / "PassRewards.json", "{\"awards\": [[1, 5");
  Restart();
  LoadSave();
  EXPECT_FALSE(PassRewards::Read());
  EXPECT_TRUE(Files::Exists(saves / "PassRewards.json.corrupt"));
}

// The most that a pass gives is what the hardest level gives, doubled by an advert.
TEST_F(SaveTest, PendingPassRewardsFromAnotherWriterGiveNoMoreThanAPassCan) {
  LoadSave();
  int mostCoins = 0;
  for (const LevelsData& level : GlobalDataTable::Tables()->TbLevelsData->DataList())
    mostCoins =
        std::max(mostCoins, PassRewards::ForLevel(level).At(PropType::Coin) * PassRewards::kAdvertFactor);
  ASSERT_GT(mostCoins,
            PassRewards::ForLevel(GlobalDataTable::Tables()->TbLevelsData->Get(0)).At(PropType::Coin));

  // Coins are listed twice, and 2147483647 + 7 does not fit in an int; the total is held to
  // mostCoins. The count of -40 reads as 0, and the piggy-bank coins are held to MostPassCoins.
  Files::WriteText(
      saves / "PassRewards.json",
      R"({"awards": [[1, 2147483647], [1, 7], [3, 5], [9, -40]], "piggyBankCoins": 2147483647})");
  driver->Run("run 0.1");
  Restart();
  const auto pending = PassRewards::Read();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->awards.At(PropType::Coin), mostCoins);
  EXPECT_FALSE(pending->awards.Contains(PropType::Ice));
  EXPECT_EQ(pending->awards.At(static_cast<PropType>(9)), 0);
  EXPECT_EQ(pending->piggyBankCoins, LocalPiggyBankData::MostPassCoins());

  // The limit itself and one below it are read as stored; one above is cut to the limit, and -1
  // becomes 0.
  const struct {
    int stored, read;
  } cases[] = {{mostCoins, mostCoins}, {mostCoins - 1, mostCoins - 1}, {mostCoins + 1, mostCoins}, {-1, 0}};
  for (const auto& [stored, read] : cases) {
    Files::WriteText(saves / "PassRewards.json",
                     R"({"awards": [[1, )" + std::to_string(stored) + R"(]], "piggyBankCoins": 0})");
    const auto coins = PassRewards::Read();
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->awards.At(PropType::Coin), read) << "stored " << stored;
  }
}

// What it costs the start is the benchmark's cold_start_huge_record_s.
TEST_F(SaveTest, AHugeRecordIsSetAsideAndStartsAnew) {
  Restart();
  LoadSave();
  // Fetching the record puts its file in the folder, which resize_file needs, as it throws when
  // there is none.
  Record<LocalSignData>();
  driver.reset();
  const std::string path = saves / "LocalSignData.bytes";
  std::filesystem::resize_file(path, 200 << 20);
  Restart();
  LoadSave();
  EXPECT_EQ(Record<LocalSignData>().SignCount(), 0);
  // Of a huge file only its start is kept aside.
  EXPECT_EQ(std::filesystem::file_size(path + ".corrupt"), SaveFolder::kMostSetAsideOfOne);
}

TEST_F(SaveTest, StagesBeyondTheirTablesAreBroughtIntoRange) {
  LoadSave();
  Data::SetUserCurLevel(-3);
  Record<LocalCollectTaskData>().SetCurLevel(9999);
  Record<LocalLevelKeyData>().SetCurLevel(9999);
  // LevelUpDic gives a const view, so the cast puts 9999 in place without a setter. Reading the
  // value later uses the last row of the table, while the stored 9999 stays.
  const_cast<int&>(Record<LocalLevelUpData>().LevelUpDic().At(VaryBallType::Pause)) = 9999;
  Record<LocalLevelUpData>().LevelUp(VaryBallType::Bomb);

  Restart();
  LoadSave();
  const Tables& tables = *GlobalDataTable::Tables();
  EXPECT_EQ(Data::UserCurLevel(), 0);
  EXPECT_TRUE(Record<LocalCollectTaskData>().IsMaxLevel());
  EXPECT_EQ(Record<LocalLevelKeyData>().CurLevel(), tables.TbLevelKey->Count() - 1);
  EXPECT_EQ(Record<LocalLevelUpData>().GetVaryBallValue(VaryBallType::Pause),
            tables.TbPauseLevelData->DataList().back().LevelData.Value);
  EXPECT_EQ(Record<LocalLevelUpData>().GetLevel(VaryBallType::Bomb), 1);
  // Kept for content that has the rows.
  EXPECT_EQ(Record<LocalLevelUpData>().LevelUpDic().At(VaryBallType::Pause), 9999);
}

TEST_F(SaveTest, TheGameKeepsTheValuesOfAnotherWritersFiles) {
  // Both sides are written out again and compared as bytes, so a difference in any stored field
  // shows without the records needing a comparison of their own.
  const auto check = [&]<class T>(const T& loaded, const std::string& name) {
    EXPECT_EQ(WriteObjectStream(loaded),
              WriteObjectStream(*ReadObjectStream<T>(Files::Read("tests/data/streams/" + name + ".bytes"))))
        << name;
  };
  for (const std::string& name : Files::List("tests/data/streams"))
    Files::Write(saves / name, Files::Read("tests/data/streams/" + name));
  Restart();
  LoadSave();
  check(UserDataManager::PlayerData(), "PlayerData");
// The name serves as both type and file name, so a record in the list needs a stream file called
// after it in the test data.
#define ORVANE_CHECK(Name) check(Record<Name>(), #Name);
  ORVANE_FOR_EACH_RECORD(ORVANE_CHECK)
}

TEST_F(SaveTest, RemoteParametersKeepTheLastValueOfEachName) {
  EXPECT_EQ(OnlineParam::Version(), "0.0.0");
  // The entry without a value is left out, and of the two values for "a" the later one stays.
  server.On(
      "/KestoGameServer/app/v1/gameParam/",
      {R"({"code": 0, "dataList": [{"name": "a", "value": "1"}, {"name": "b"}, {"name": "a", "value": "2"}]})"});
  Settings::Override("gameParamHost", server.Url());
  Await(OnlineParam::GetOnlineParam());
  EXPECT_THAT(OnlineParam::ParamDict(), testing::ElementsAre(testing::Pair("a", "2")));
}

}  // namespace
}  // namespace orvane
