/*
 * Plays scripted visits through Driver on scratch save folders and checks that a kill or damage to
 * the stored files does not change what the player ends up with. PlayFirstVisit decides each step
 * from the stored records, so one function both plays a visit from nothing and completes an
 * interrupted one. Holdings and NextVisit put the outcome into a text, and the tests compare it
 * with the text of an undisturbed visit or look for parts of it. The records are reached through
 * static access to UserDataManager, and are read here while the Driver that loaded them is alive.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "config/GlobalDataTable.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "framework/GameEntry.h"
#include "host/device/Device.h"
#include "host/device/Digest.h"
#include "host/device/SaveFolder.h"
#include "platform/payment/DeliveredOrders.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/awards/PassRewards.h"
#include "playerdata/records/AllRecords.h"
#include "support/ErrorLines.h"
#include "support/KillLoop.h"
#include "support/PlayerPermissions.h"

namespace orvane {
namespace {

using Data = UserDataManager::Data;

// Gives the record itself by reference, not a copy. Prepare relies on this to change a record
// before a visit.
template <class T>
T& Record() {
  return UserDataManager::LocalData<T>();
}

// Find reports a target that it cannot find by throwing DriveError, which counts as not shown
// here. So Settle can ask about a mask that does not exist at that moment.
bool Shows(Driver& driver, std::string_view target) {
  try {
    return driver.Find(target).IsActiveInHierarchy();
  } catch (const DriveError&) {
    return false;
  }
}

// Takes what follows the last space of the answer, less its final character. With "a LobbyForm\n",
// 12 characters long, start is 2 and the length 12 - 2 - 1 = 9, which gives "LobbyForm". Without a
// space, rfind gives npos, and adding 1 wraps it to 0, so the text is read from its beginning.
std::string FrontForm(Driver& driver) {
  const std::string line = driver.Run("forms");
  const size_t start = line.rfind(' ') + 1;
  return line.substr(start, line.size() - start - 1);
}

// Takes or closes whatever has popped up, until the lobby stands alone and still.
void Settle(Driver& driver) {
  // Two quiet rounds with no pop-up between them end the loop, because closing one form can bring
  // up the next. After 100 rounds it returns without an error of its own, and the caller's next
  // tap meets whatever is then in front.
  for (int round = 0, quiet = 0; round < 100 && quiet < 2; ++round) {
    const std::string form = FrontForm(driver);
    if (form == "TipsForm") {
      // A notice, which goes by itself.
      quiet = 0;
      driver.Run("run 0.5");
    } else if (form != "LobbyForm") {
      quiet = 0;
      // Awards are taken with their own button, so that they reach the player's holdings. Any
      // other form is expected to have a closeBtn, and a new form without one needs a case here.
      const char* button = form == "GetAwardForm" || form == "PassForm" ? "getBtn"
                           : form == "NewPlayerAwardForm"               ? "getAwardBtn"
                                                                        : "closeBtn";
      driver.Run(fmt::format("tap {}.{}\nrun 0.7", form, button));
    } else if (Shows(driver, "LobbyForm.commonMask")) {
      quiet = 0;
      // This tap goes to a fixed point of the screen and not to a named button, with time to run
      // before and after it.
      driver.Run("run 0.6\ntap 360 1200\nrun 0.6");
    } else {
      // A round with the panel mask showing adds nothing to the count but does not set it back
      // either, unlike a pop-up.
      quiet += !Shows(driver, "LobbyForm.panelMask");
      driver.Run("run 0.5");
    }
  }
}

// A new player's first visit. Each step is skipped once what it does is stored, so that the same function
// also finishes a visit that was cut short.
void PlayFirstVisit(Driver& driver) {
  driver.Run("until LoadingForm\nrun 0.5");
  // The consent is asked for once: with it stored, a second visit goes straight to the start
  // button.
  if (!Record<LocalUserPrivacyData>().IsAgree()) driver.Run("tap LoadingForm.agreeBtn");
  driver.Run("tap LoadingForm.startButton\nuntil LobbyForm\nrun 1");
  // The welcome gift, and the collection stage that the test's start leaves finished, come by themselves.
  Settle(driver);
  // Level 0 means that no level has been passed yet. Passing the first one stores 1, and a
  // repeated visit then leaves this step out.
  if (Data::UserCurLevel() == 0) {
    driver.Run(
        "tap LobbyForm.startButton\nrun 0.7\ntap StartGameForm.startBtn\nplay\nuntil PassForm\nrun 2\n"
        "tap PassForm.getBtn\nuntil LobbyForm\nrun 1");
    // Settle follows every step, since an award form left open would lie in front of the button
    // that the next step taps.
    Settle(driver);
  }
  if (!Record<LocalSignData>().IsSignToday()) {
    // The number of days signed so far is also the zero-based index of the item to sign next: with
    // none signed, signItems[0] is tapped and the count becomes 1.
    driver.Run(fmt::format("tap SignTab\nrun 0.7\ntap SignPlate.signItems[{}].signBtn\nrun 0.7",
                           Record<LocalSignData>().SignCount()));
    Settle(driver);
  }
  // Only the full daily allowance means that nothing has been drawn. The one draw takes it down to
  // the 49 that the first test expects, so a repeated visit does not draw again.
  if (Record<LocalPrizeDrawData>().AllRemainTime() == LocalPrizeDrawData::kDrawsPerDay) {
    driver.Run("tap PrizeDrawTab\nrun 0.7\ntap PrizeDrawPlate.prizeDrawBtn\nuntil GetAwardForm\nrun 0.5");
    Settle(driver);
  }
  if (Record<LocalLevelUpData>().GetLevel(VaryBallType::Pause) == 0) {
    // Each step opens its own tab first, because the steps before it may have been skipped and
    // left any tab in front.
    driver.Run("tap LevelUpTab\nrun 0.7\ntap LevelUpPlate.levelUpItemList[1].levelUpBtn\nrun 0.7");
    Settle(driver);
  }
  // The chest can be opened because Prepare has put in the keys that its current level needs.
  // Opening it raises the level to 1, which marks the step as done.
  if (Record<LocalLevelKeyData>().CurLevel() == 0) {
    driver.Run(
        "tap HomeTab\nrun 0.7\ntap LobbyForm.levelKeyBtn\nrun 0.7\ntap LevelKeyForm.getAwardBtn\nrun 0.7");
    Settle(driver);
  }
  if (!Record<LocalShopData>().IsUserHadPurchaseOnlyOne()) {
    // HomeTab is tapped here as well, although the chest step does so too: when the chest is
    // already open, the visit may still stand on another tab.
    driver.Run(
        "tap HomeTab\nrun 0.7\ntap LobbyForm.firstChargeBtn\nrun 0.7\ntap FirstChargeForm.firstChargeBuyBtn\n"
        "run 0.7");
    Settle(driver);
  }
  driver.Run("run 1");
}

// Set before the visit, so that it has a chest to open and a collection stage to be paid.
void Prepare(const std::string& saves) {
  Driver driver({.saves = saves});
  // The records and tables are touched only after the game has got as far as the loading form.
  driver.Run("until LoadingForm");
  // Exactly the needed number of keys, so that one chest can be opened.
  Record<LocalLevelKeyData>().SetTreasureChestKeyCount(Record<LocalLevelKeyData>().CurLevelNeedKeyCount());
  const auto& stages = *GlobalDataTable::Tables()->TbCollectTaskData;
  // The count of the first stage in the table, which finishes that stage and leaves the later ones
  // to be collected for.
  Record<LocalCollectTaskData>().SetCurCollectCount(stages.DataList().front().CollectCount);
  // Changes are committed with a frame, so some frames must run before the driver goes, or the
  // folder would not hold what was set above.
  driver.Run("run 0.1");
}

// What the player has and has claimed, less the prize of the draw, which is random. Unlimited energy is left
// out: a restart sets the clock back, so it ends later.
std::string Holdings(const std::vector<std::string>& log) {
  std::map<int, int> drawn;
  // The first number is the prop type and the second the amount. A line that ends in "1 200" adds
  // 200 to drawn[1], and several draws of one type add up.
  const std::regex prize("抽奖奖品：(\\d+) (\\d+)");
  // The draws are counted as well as subtracted. Otherwise a second draw would vanish from the
  // text together with its prize.
  int draws = 0;
  for (const std::string& line : log) {
    std::smatch match;
    if (std::regex_search(line, match, prize)) drawn[std::stoi(match[1])] += std::stoi(match[2]), ++draws;
  }
  std::string text = fmt::format("draws {}", draws);
  // Walks the enum by value, so the types from Coin up to UnLimitEnergy must stay consecutive. A
  // type added between them appears in the text by itself.
  for (int type = static_cast<int>(PropType::Coin); type < static_cast<int>(PropType::UnLimitEnergy);
       ++type) {
    // The map gives 0 for a type that was not drawn, which leaves its count as it is.
    const auto count = Data::GetPropCountByType(static_cast<PropType>(type)) - drawn[type];
    text += ", " + std::to_string(count);
  }
  const auto& keys = Record<LocalLevelKeyData>();
  const auto& sign = Record<LocalSignData>();
  // The tests search this text for runs such as "level 1, gift true" and "signed 1 true, draws
  // left 49", so a change of wording or order here has to be made there too.
  text += fmt::format(
      "; level {}, gift {}, signed {} {}, draws left {}, upgrade {}, chest {} {}, collect {} {}, first pack "
      "{}, "
      "bank {}",
      Data::UserCurLevel(), Record<LocalNewPlayerAwardData>().IsGetNewPlayerAward(), sign.SignCount(),
      sign.IsSignToday(), Record<LocalPrizeDrawData>().AllRemainTime(),
      Record<LocalLevelUpData>().GetLevel(VaryBallType::Pause), keys.CurLevel(), keys.IsDone(),
      Record<LocalCollectTaskData>().CurLevel(), Record<LocalCollectTaskData>().IsDone(),
      Record<LocalShopData>().IsUserHadPurchaseOnlyOne(), Record<LocalPiggyBankData>().CurCoinCount());
  return text;
}

// A file that cannot be opened gives an empty list, since the first getline already fails.
std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// The first visit runs undisturbed and gives both the expected text and the number of
// replacements. Then one game is killed before each of them in turn, and a second game finishes
// its visit.
TEST(SaveKillTest, AFirstVisitKilledBeforeAnyReplacementEndsAsIfNeverKilled) {
  const ScratchFolder whole;
  Prepare(whole.path);
  // The counter runs on through the process, so it is read after Prepare and the difference covers
  // the visit alone. The second reading comes after the driver's block, which includes what the
  // end of the game writes.
  const int before = SaveFolder::Replacements();
  std::string expected;
  std::int64_t unlimited = 0;
  {
    Driver driver({.saves = whole.path});
    PlayFirstVisit(driver);
    expected = Holdings(driver.Log());
    unlimited = Data::GetPropCountByType(PropType::UnLimitEnergy);
    EXPECT_THAT(ErrorLines(driver), testing::IsEmpty());
  }
  const int replacements = SaveFolder::Replacements() - before;
  // Guards the loop below, which would pass without killing anything if the count were 0.
  ASSERT_GT(replacements, 10);
  // The comma matters: without it, "draws 12" would match as well.
  EXPECT_THAT(expected, testing::StartsWith("draws 1,"));
  EXPECT_THAT(expected,
              testing::HasSubstr("gift true, signed 1 true, draws left 49, upgrade 1, chest 1 false, "
                                 "collect 1 false, first pack true"));

  for (int number = 1; number <= replacements; ++number) {
    SCOPED_TRACE(fmt::format("killed before replacement {} of {}", number, replacements));
    // Each kill starts from a freshly prepared folder, so that no round inherits what an earlier
    // one has repaired.
    const ScratchFolder saves;
    Prepare(saves.path);
    const std::string logPath = saves / "killed.log";
    // The exit code must be that of the hook. If the game ended in another way, the comparison
    // below would say nothing about a kill.
    ASSERT_EQ(RunKilled([&] {
                // The killed game's driver is out of reach afterwards, so its log is echoed to a
                // file, from which the draw is read back.
                std::ofstream log(logPath);
                Driver driver({.saves = saves.path, .echo = &log});
                SaveFolder::ExitBeforeReplacement(number);
                PlayFirstVisit(driver);
              }),
              SaveFolder::kKilledExitCode);

    Driver driver({.saves = saves.path});
    PlayFirstVisit(driver);
    // The draw may have come before the kill or after it. With both logs joined, Holdings
    // subtracts its prize in either case, and "draws 1" holds only if the two games logged one
    // draw between them.
    std::vector<std::string> log = LinesOf(logPath);
    log.insert(log.end(), driver.Log().begin(), driver.Log().end());
    EXPECT_EQ(Holdings(log), expected);
    // Compared apart from the text and with a margin of 2, because the restart shifts the end of
    // the unlimited energy.
    EXPECT_NEAR(Data::GetPropCountByType(PropType::UnLimitEnergy), unlimited, 2);
  }
}

// The same hook, from the command line: a game killed in the commit of the consent keeps the consent.
TEST(SaveKillTest, TheDriveToolEndsAsIfKilledBeforeTheReplacementItIsGiven) {
  const ScratchFolder scratch;
  // Runs the tool as a child process and returns its exit code. Every call overwrites the script
  // and the output in the scratch folder, so the output must be read before the next call.
  const auto drive = [&](const std::string& saves, int replacements, const std::string& script) {
    const std::string program = Device::ProgramFolder() + "/orvane-drive", scriptPath = scratch / "script";
    const std::string number = std::to_string(replacements);
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the tool starts.
    std::ofstream(scriptPath) << script;
    // These pointers lead into the strings above, which must live until the spawn. The list has to
    // end with a null pointer.
    const char* arguments[] = {program.c_str(), "--saves",          saves.c_str(), "--replacements",
                               number.c_str(),  scriptPath.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is the child's standard output, and O_TRUNC drops the lines of the run before.
    posix_spawn_file_actions_addopen(&actions, 1, (scratch / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t game = 0;
    EXPECT_EQ(posix_spawn(&game, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(game, &status, 0);
    // An end by a signal gives -1, which no exit code can equal, as those lie between 0 and 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const std::string start = "until LoadingForm\nrun 0.5\n";
  const ScratchFolder counted, killed;
  ASSERT_EQ(drive(counted.path, 0, start), 0);
  const std::vector<std::string> lines = LinesOf(scratch / "out");
  ASSERT_THAT(lines, testing::Contains(testing::StartsWith("replacements: ")));
  // The prefix is 14 characters long, so "replacements: 7" gives 7. The assertion above makes sure
  // that find_if finds a line to read.
  const int before = std::stoi(std::ranges::find_if(lines, [](const std::string& line) {
                                 return line.starts_with("replacements: ");
                               })->substr(14));

  // The counted run had the same opening, so with 7 replacements counted the game is stopped
  // before the 8th, which belongs to the commit of the consent.
  EXPECT_EQ(drive(killed.path, before + 1, start + "tap LoadingForm.agreeBtn\nrun 0.5"),
            SaveFolder::kKilledExitCode);
  // The journal is what the interrupted commit leaves behind. Making a Driver, with no script run,
  // must finish that commit and remove it.
  EXPECT_TRUE(std::filesystem::exists(killed / SaveFolder::kJournalName));
  Driver driver({.saves = killed.path});
  EXPECT_FALSE(std::filesystem::exists(killed / SaveFolder::kJournalName));
  EXPECT_TRUE(Record<LocalUserPrivacyData>().IsAgree());
}

// A player after a first visit, with rewards of a pass waiting and an order delivered.
void MakeVeteran(const std::string& saves) {
  Prepare(saves);
  Driver driver({.saves = saves});
  PlayFirstVisit(driver);
  PassRewards::Store({.awards = {{PropType::Coin, 50}}, .piggyBankCoins = 0});
  DeliveredOrders::Add("order-1");
  // The two changes above are made directly and not by play, so frames must run to commit them.
  driver.Run("run 0.1");
}

// What the next visit leaves the player with.
std::string NextVisit(const std::string& saves) {
  Driver driver({.saves = saves});
  // On an intact veteran folder the stored steps are skipped. If a record were lost, its step
  // would be played again, and the repeated reward would change the text.
  PlayFirstVisit(driver);
  // No log is passed, because the veteran has already drawn and draws no more. A draw made after a
  // loss would leave its prize in the counts and show up as a difference.
  return fmt::format("{}; energy {}; order {}", Holdings({}), Record<LocalEnergyData>().EnergyCount(),
                     DeliveredOrders::WasDelivered("order-1"));
}

// Copying stops with an exception on a file that already exists, so the target must be empty or
// not exist yet.
void CopyFolder(const std::string& from, const std::string& to) {
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

void Put(const std::string& path, const std::string& bytes) { PutBytes(path, bytes); }
std::string Bytes(const std::string& path) { return BytesOf(path); }

TEST(SaveKillTest, EachFileOfAVeteransSaveDamagedInEachWayGivesTheUndamagedNextVisit) {
  const ScratchFolder veteran, undamaged;
  MakeVeteran(veteran.path);
  // The veteran folder is made once and only copied from then on, since a visit changes the folder
  // that it opens.
  CopyFolder(veteran.path, undamaged.path);
  const std::string expected = NextVisit(undamaged.path);
  EXPECT_THAT(expected, testing::HasSubstr("order true"));

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(veteran.path)) {
    const std::string name = entry.path().filename();
    // The endings leave out the copies, the previous versions and the commit record:
    // "LocalSignData.bytes.copy" ends in ".copy".
    if (entry.is_regular_file() && (name.ends_with(".bytes") || name.ends_with(".json")))
      names.push_back(name);
  }
  ASSERT_GT(names.size(), 15u);
  for (const std::string& name : names) {
    for (const auto& [damage, apply] : Damages()) {
      // Removing one file alone is a row of the table of damage sets.
      if (damage == std::string_view("removed")) continue;
      // An empty file has no bytes to cut or flip, so growing is the only damage that changes it.
      if (std::filesystem::file_size(veteran / name) == 0 && damage != std::string_view("grown to 5 MB"))
        continue;
      SCOPED_TRACE(name + " " + damage);
      const ScratchFolder saves;
      CopyFolder(veteran.path, saves.path);
      apply(saves / name);
      EXPECT_EQ(NextVisit(saves.path), expected);
    }
  }
}

TEST(SaveKillTest, ARestoreOfTwoDamagedFilesKilledBeforeAnyOfItsFileOperationsGivesTheUndamagedVisit) {
  const ScratchFolder veteran, undamaged;
  MakeVeteran(veteran.path);
  CopyFolder(veteran.path, undamaged.path);
  const std::string expected = NextVisit(undamaged.path);
  Put(veteran / "PlayerData.bytes", "");
  std::string sign = Bytes(veteran / "LocalSignData.bytes");
  // One bit of the middle byte changes, byte 50 of 100 for instance. The size stays the same, so
  // only the content gives the damage away.
  sign[sign.size() / 2] ^= 0x10;
  Put(veteran / "LocalSignData.bytes", sign);

  // Optional, so that each round can drop the folder of the round before and start with a new
  // copy.
  std::optional<ScratchFolder> saves;
  // The second function only makes a Driver, so the kills fall in the opening of the folder, where
  // the two files are restored. The third lets a whole visit follow and compares it.
  const int number = KillBeforeEachOperation(
      [&] {
        saves.emplace();
        CopyFolder(veteran.path, saves->path);
      },
      [&] { const Driver driver({.saves = saves->path}); },
      [&] { EXPECT_EQ(NextVisit(saves->path), expected); });
  EXPECT_GT(number, 10);
}

void Remove(const std::string& path) { std::filesystem::remove(path); }

// What a crafted record names: its check line is plain SHA-256, which anyone can make again.
void PutRecord(const std::string& saves, const std::string& extra) {
  // Cuts off the old check line, adds the extra lines and makes a new check over all that stands
  // before it. The record and its copy get the same text, so neither contradicts the other.
  std::string text = Bytes(saves + "/commit.record");
  text = text.substr(0, text.rfind("check ")) + extra;
  text += "check " + Digest::Sha256(AsBytes(text)) + "\n";
  Put(saves + "/commit.record", text);
  Put(saves + "/commit.record.copy", text);
}

// What another program does to a save folder, named for the test's trace.
struct DamageSet {
  const char* name;
  std::function<void(const std::string&)> damage;
};

// Sets of damage at rest, each compared with the undamaged next visit.
TEST(SaveKillTest, EachSetOfDamageToAVeteransFolderGivesTheUndamagedNextVisit) {
  const ScratchFolder veteran, undamaged, outside;
  MakeVeteran(veteran.path);
  CopyFolder(veteran.path, undamaged.path);
  const std::string expected = NextVisit(undamaged.path);
  const std::string victim = outside / "victim.txt";
  const auto cutRecords = [](const std::string& saves) {
    for (const char* name : {"/commit.record", "/commit.record.copy"}) Put(saves + name, "3 ab");
  };
  const DamageSet cases[] = {
      {"both records cut and the save damaged",
       [&](const std::string& saves) { cutRecords(saves), Put(saves + "/PlayerData.bytes", "x"); }},
      {"both records cut and the welcome record emptied",
       [&](const std::string& saves) {
         cutRecords(saves), Put(saves + "/LocalNewPlayerAwardData.bytes", "");
       }},
      {"both records cut and a bit of the sign record flipped",
       [&](const std::string& saves) {
         // Taken by position: entry 3 of the table, counted from 0, has to stay the flipped bit
         // that the case names.
         cutRecords(saves), Damages()[3].apply(saves + "/LocalSignData.bytes");
       }},
      {"both records cut and a bit of the delivered orders flipped",
       [&](const std::string& saves) {
         cutRecords(saves), Damages()[3].apply(saves + "/DeliveredOrders.json");
       }},
      {"both records cut and the shop record removed",
       [&](const std::string& saves) { cutRecords(saves), Remove(saves + "/LocalShopData.bytes"); }},
      {"a record unreadable",
       [](const std::string& saves) {
         std::filesystem::permissions(saves + "/commit.record", std::filesystem::perms::none);
       }},
      {"a record naming files outside and missing ones",
       [&](const std::string& saves) {
         // Each line gives the size 4 and the digest of "keep", then a name: one that climbs out
         // of the folder, the victim's path, a missing folder and a missing file.
         PutRecord(saves,
                   fmt::format("4 {0} ../victim.txt\n4 {0} {1}\n4 {0} nodir/x.bytes\n4 {0} Gone.bytes\n",
                               Digest::Sha256(AsBytes("keep")), victim));
         // Gives the name that climbs out a matching copy beside the folder, so that a restore
         // which followed the name would find something to restore from.
         Put(saves + "/../victim.txt.copy", "keep");
       }},
      {"a file grown twelve times",
       [](const std::string& saves) {
         const std::string bytes = Bytes(saves + "/PlayerData.bytes");
         std::string grown;
         for (int time = 0; time < 12; ++time) grown += bytes;
         Put(saves + "/PlayerData.bytes", grown);
       }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    // Written anew for each case, so that a change made in one case cannot be taken for the fault
    // of the next.
    Put(victim, "keep");
    // The save folder lies inside a parent of its own, whose entries can then be counted.
    const ScratchFolder parent;
    const std::string saves = parent / "saves";
    CopyFolder(veteran.path, saves);
    damage(saves);
    {
      // Permissions do not hold root back, so the unreadable record needs a visit that they bind.
      // The block ends this before the checks.
      const PlayerPermissions asAPlayer;
      EXPECT_EQ(NextVisit(saves), expected);
    }
    EXPECT_EQ(Bytes(victim), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path), {}), 1);
    // Nothing is made, changed or removed beside the folder either.
    const bool isCrafted = std::string_view(name).starts_with("a record naming");
    // One entry is the save folder itself, and the crafted case adds victim.txt.copy, which makes
    // 2. A restored victim.txt would make it 3.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(parent.path), {}), isCrafted ? 2 : 1);
    if (isCrafted) EXPECT_EQ(Bytes(parent / "victim.txt.copy"), "keep");
    // A second visit to the same folder shows that the repair was stored and that nothing is paid
    // again.
    EXPECT_EQ(NextVisit(saves), expected);
  }
}

// Nothing of the last commit is left of a file: what comes back is an older whole version of it, and never a
// new player or a one-time reward again.
TEST(SaveKillTest, AFileLostWithItsCopyComesBackAsItsNewestWholeVersion) {
  const ScratchFolder veteran;
  MakeVeteran(veteran.path);
  const DamageSet cases[] = {
      {"a file and its copy removed",
       [](const std::string& saves) {
         Remove(saves + "/LocalSignData.bytes"), Remove(saves + "/LocalSignData.bytes.copy");
       }},
      {"an older save over the file and its copy",
       [](const std::string& saves) {
         // The older bytes go over both files, so the file and its copy agree with each other.
         const std::string older = Bytes(saves + "/PlayerData.bytes.prev");
         Put(saves + "/PlayerData.bytes", older), Put(saves + "/PlayerData.bytes.copy", older);
       }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    const ScratchFolder saves;
    CopyFolder(veteran.path, saves.path);
    damage(saves.path);
    const std::string visit = NextVisit(saves.path);
    // Only parts of the text are checked, because an older version may lack the latest changes.
    // The level and the one-time rewards must survive all the same.
    EXPECT_THAT(visit, testing::HasSubstr("level 1, gift true"));
    EXPECT_THAT(visit, testing::HasSubstr("first pack true"));
  }
}

// Damage while the game runs, each compared with the undamaged next visit.
TEST(SaveKillTest, EachSetOfDamageDuringAVisitGivesTheUndamagedNextVisit) {
  const ScratchFolder veteran, undamaged, earlier;
  MakeVeteran(veteran.path);
  CopyFolder(veteran.path, undamaged.path);
  const std::string expected = NextVisit(undamaged.path);
  const DamageSet cases[] = {
      {"the welcome record and its copy emptied",
       [](const std::string& saves) {
         Put(saves + "/LocalNewPlayerAwardData.bytes", ""),
             Put(saves + "/LocalNewPlayerAwardData.bytes.copy", "");
       }},
      {"the delivered orders and their copy emptied",
       [](const std::string& saves) {
         Put(saves + "/DeliveredOrders.json", ""), Put(saves + "/DeliveredOrders.json.copy", "");
       }},
      {"the folder removed", [](const std::string& saves) { std::filesystem::remove_all(saves); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    const ScratchFolder saves;
    CopyFolder(veteran.path, saves.path);
    {
      Driver driver({.saves = saves.path});
      // The consent is not tapped, as the veteran's folder already holds it.
      driver.Run("until LoadingForm\nrun 0.5\ntap LoadingForm.startButton\nuntil LobbyForm\nrun 1");
      damage(saves.path);
      driver.Run("tap SignTab\nrun 0.7\ntap HomeTab\nrun 0.7");
      // The visit ends with a commit of what it changed, as every frame that changes something does.
    }
    // One more visit lies behind this folder than behind the expected one. The texts still agree,
    // since opening tabs earns nothing and the waiting reward comes once.
    EXPECT_EQ(NextVisit(saves.path), expected);
  }
}

}  // namespace
}  // namespace orvane
