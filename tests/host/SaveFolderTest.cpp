#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "drive/ScratchFolder.h"
#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/device/Preferences.h"
#include "host/device/SaveFolder.h"
#include "support/KillLoop.h"
#include "support/PlayerPermissions.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct SaveFolderTest : testing::Test {
  void WriteAll(std::string_view text) {
    for (const char* name : {"A.bytes", "B.bytes", "C.json"}) Files::WriteText(folder / name, text);
  }
  std::string ReadAll() {
    std::string texts;
    for (const char* name : {"A.bytes", "B.bytes", "C.json"}) texts += Files::ReadText(folder / name) + " ";
    return texts;
  }

  Console console;
  ScratchFolder folder;
};

TEST_F(SaveFolderTest, AFramesWritesReachTheDiskTogetherAndKeepThePreviousGeneration) {
  SaveFolder saves(folder.path);
  const int before = SaveFolder::Replacements();
  WriteAll("old");
  Files::WriteText(folder / "A.bytes", "older");
  Files::WriteText(folder / "A.bytes", "old");
  Files::WriteText(folder / "sub/Elsewhere", "direct");
  EXPECT_THAT(Files::List(folder.path), ElementsAre());
  EXPECT_EQ(ReadAll(), "old old old ");
  EXPECT_TRUE(Files::Exists(folder / "B.bytes"));

  ASSERT_TRUE(saves.Commit());
  WriteAll("new");
  ASSERT_TRUE(saves.Commit());
  // Each file, its copy, the record and the record's copy, twice.
  EXPECT_EQ(SaveFolder::Replacements() - before, 16);
  EXPECT_THAT(Files::List(folder.path),
              UnorderedElementsAre("A.bytes", "A.bytes.copy", "A.bytes.prev", "B.bytes", "B.bytes.copy",
                                   "B.bytes.prev", "C.json", "C.json.copy", "C.json.prev", "commit.record",
                                   "commit.record.copy", "commit.record.prev"));
  EXPECT_EQ(ReadAll(), "new new new ");
  EXPECT_EQ(Files::ReadText(SaveFolder::PreviousOf(folder / "B.bytes")), "old");
}

TEST_F(SaveFolderTest, ACommitKilledBeforeAnyReplacementIsCompletedAtTheNextStart) {
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    {
      SaveFolder saves(folder.path);
      WriteAll(std::to_string(number));
      ASSERT_EQ(RunKilled([&] {
                  SaveFolder::ExitBeforeReplacement(number);
                  saves.Commit();
                }),
                SaveFolder::kKilledExitCode);
      saves.Forget(folder / "A.bytes"), saves.Forget(folder / "B.bytes"), saves.Forget(folder / "C.json");
      EXPECT_TRUE(Files::Exists(folder / SaveFolder::kJournalName));
    }
    Files::WriteText(folder / "Litter.bytes.new", "half");
    const SaveFolder saves(folder.path);
    EXPECT_EQ(ReadAll(), fmt::format("{0} {0} {0} ", number));
    EXPECT_FALSE(Files::Exists(folder / SaveFolder::kJournalName));
    EXPECT_FALSE(Files::Exists(folder / "Litter.bytes.new"));
  }
}

TEST_F(SaveFolderTest, AFailedCommitLeavesTheOldGenerationWholeAndIsRetriedUntilItWorks) {
  std::optional<SaveFolder> saves(std::in_place, folder.path);
  WriteAll("old");
  ASSERT_TRUE(saves->Commit());
  const auto failWith = [&](const std::function<void()>& fault, const std::function<void()>& mend) {
    WriteAll("new");
    fault();
    EXPECT_FALSE(saves->Commit());
    EXPECT_FALSE(saves->Commit());
    EXPECT_TRUE(saves->IsFailing());
    EXPECT_TRUE(SaveFolder::TakeFailureNotice());
    EXPECT_FALSE(SaveFolder::TakeFailureNotice());
    EXPECT_EQ(ReadAll(), "new new new ");
    mend();
    for (const char* name : {"A.bytes", "B.bytes", "C.json"}) {
      std::ifstream file(folder / name);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), file ? "old" : "") << name;
    }
    EXPECT_FALSE(Files::Exists(folder / SaveFolder::kJournalName));
    EXPECT_TRUE(saves->Commit());
    EXPECT_FALSE(saves->IsFailing());
    EXPECT_FALSE(SaveFolder::TakeFailureNotice());
    saves.reset();
    saves.emplace(folder.path);
    EXPECT_EQ(ReadAll(), "new new new ");
    WriteAll("old");
    ASSERT_TRUE(saves->Commit());
  };

  // A full disk.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{1, limit.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  failWith([&] { setrlimit(RLIMIT_FSIZE, &full); }, [&] { setrlimit(RLIMIT_FSIZE, &limit); });
  // A folder in the way of a file.
  failWith(
      [&] {
        std::filesystem::remove(folder / "C.json"), std::filesystem::create_directory(folder / "C.json");
      },
      [&] { std::filesystem::remove(folder / "C.json"); });
}

// A commit cut short after its journal leaves the files that the journal names; a retry that fails early must
// not tidy those away, or the next start completes only half of it.
TEST_F(SaveFolderTest, ARetryCompletesTheCommitThatFailedHalfWayBeforeItTidiesUp) {
  std::optional<SaveFolder> saves(std::in_place, folder.path);
  WriteAll("old");
  ASSERT_TRUE(saves->Commit());
  // A replaced, B waiting beside its old file, as a commit of "new" leaves them when it stops there.
  Files::WriteText(folder / "A.bytes", "new");
  Files::WriteText(folder / "B.bytes", "new");
  ASSERT_EQ(RunKilled([&] {
              SaveFolder::ExitBeforeReplacement(2);
              saves->Commit();
            }),
            SaveFolder::kKilledExitCode);
  // The retry fails before it writes a journal of its own.
  Files::WriteText(folder / "C.json", "new");
  std::filesystem::create_directory(folder / "C.json.new");
  EXPECT_FALSE(saves->Commit());
  saves.reset();
  std::filesystem::remove(folder / "C.json.new");
  saves.emplace(folder.path);
  EXPECT_EQ(ReadAll(), "new new old ");
  EXPECT_THAT(SaveFolder::TakeNotices(), ElementsAre());
}

TEST_F(SaveFolderTest, AFileThatCouldNotBeReadStopsEveryCommitOnceItIsWritten) {
  SaveFolder saves(folder.path);
  WriteAll("old");
  ASSERT_TRUE(saves.Commit());
  saves.LeaveUnreplaced(folder / "B.bytes");
  Files::WriteText(folder / "A.bytes", "new");
  EXPECT_TRUE(saves.Commit());
  WriteAll("newer");
  EXPECT_FALSE(saves.Commit());
  std::ifstream file(folder / "A.bytes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new");
  EXPECT_EQ(ReadAll(), "newer newer newer ");
}

std::string OnDisk(const std::string& path) { return BytesOf(path); }
void Put(const std::string& path, std::string_view bytes) { PutBytes(path, bytes); }

// Two commits, the last of which leaves B empty on purpose.
void CommitTwice(const std::string& folder) {
  SaveFolder saves(folder);
  for (const char* name : {"A.bytes", "B.bytes", "C.json"}) Files::WriteText(folder + "/" + name, "older");
  ASSERT_TRUE(saves.Commit());
  Files::WriteText(folder + "/A.bytes", "newest A");
  Files::WriteText(folder + "/B.bytes", "");
  Files::WriteText(folder + "/C.json", R"({"newest": "C"})");
  ASSERT_TRUE(saves.Commit());
}

std::string Folder(const std::string& folder) {
  return fmt::format("{}|{}|{}", OnDisk(folder + "/A.bytes"), OnDisk(folder + "/B.bytes"),
                     OnDisk(folder + "/C.json"));
}
const std::string kNewest = R"(newest A||{"newest": "C"})";

TEST_F(SaveFolderTest, AnyDamagedFileComesBackAsLastCommittedAndTheDamageIsSetAside) {
  for (const char* name : {"A.bytes", "C.json", "B.bytes", "A.bytes.copy", "commit.record"}) {
    for (const Damage& damage : Damages()) {
      SCOPED_TRACE(fmt::format("{} {}", name, damage.name));
      const ScratchFolder scratch;
      CommitTwice(scratch.path);
      const std::string path = scratch / name;
      // An empty file cannot be emptied, cut or garbled, only grown or removed.
      if (std::filesystem::file_size(path) == 0 && damage.name != std::string_view("grown to 5 MB")) continue;
      damage.apply(path);
      const std::string damaged = OnDisk(path);
      {
        const SaveFolder saves(scratch.path);
        EXPECT_EQ(Folder(scratch.path), kNewest);
        // Only what the player's files lost is worth a word.
        const bool isTold =
            !std::string_view(name).starts_with("commit") && !std::string_view(name).ends_with("copy");
        EXPECT_EQ(SaveFolder::TakeNotices(),
                  isTold ? std::vector<SaveNotice>{SaveNotice::Restored} : std::vector<SaveNotice>{});
        // Of a file grown huge only its start is kept.
        if (isTold && !damaged.empty() && damaged != "(missing)")
          EXPECT_EQ(OnDisk(path + ".corrupt"), damaged.substr(0, SaveFolder::kMostSetAsideOfOne));
      }
      const SaveFolder again(scratch.path);
      EXPECT_EQ(Folder(scratch.path), kNewest);
      EXPECT_THAT(SaveFolder::TakeNotices(), ElementsAre());
      EXPECT_FALSE(Files::Exists(path + ".2.corrupt"));
    }
  }
}

TEST_F(SaveFolderTest, AFolderGoesBackTogetherOnlyWhenNoCopyOfTheLastCommitIsWhole) {
  const struct {
    std::vector<const char*> damaged;
    std::string expected;
    SaveNotice notice;
  } cases[] = {
      {{"A.bytes", "C.json"}, kNewest, SaveNotice::Restored},
      {{"A.bytes", "A.bytes.copy"}, "older|older|older", SaveNotice::Restored},
      // Nothing of A matches either commit: the newest version left is the file itself, for its reader to
      // take or set aside, and the rest stays as last committed.
      {{"A.bytes", "A.bytes.copy", "A.bytes.prev"}, R"(rubbish||{"newest": "C"})", SaveNotice::Restored},
  };
  for (const auto& [damaged, expected, notice] : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(damaged, " ")));
    const ScratchFolder scratch;
    CommitTwice(scratch.path);
    // Damage that happens to the inode is shared by its hard links.
    for (const char* name : damaged) std::filesystem::remove(scratch / name), Put(scratch / name, "rubbish");
    {
      const SaveFolder saves(scratch.path);
      EXPECT_EQ(Folder(scratch.path), expected);
      EXPECT_THAT(SaveFolder::TakeNotices(), ElementsAre(notice));
    }
    const SaveFolder again(scratch.path);
    EXPECT_EQ(Folder(scratch.path), expected);
    EXPECT_THAT(SaveFolder::TakeNotices(), ElementsAre());
  }
}

TEST_F(SaveFolderTest, AFolderFromBeforeTheRecordIsRecordedAtItsFirstStart) {
  Put(folder / "A.bytes", "newest A");
  Put(folder / "B.bytes", "");
  Put(folder / "C.json", R"({"newest": "C"})");
  Put(folder / "saves.pid", "1");
  {
    const SaveFolder saves(folder.path);
  }
  Put(folder / "A.bytes", "rubbish");
  Put(folder / "saves.pid", "2");
  const SaveFolder saves(folder.path);
  EXPECT_EQ(Folder(folder.path), kNewest);
  EXPECT_EQ(OnDisk(folder / "saves.pid"), "2");
  EXPECT_THAT(SaveFolder::TakeNotices(), ElementsAre(SaveNotice::Restored));
}

// With both records cut, a file that reads but differs from its copy is taken as the one that the record
// before names; a file that no record names is taken as it is, as a record removed on purpose leaves it.
TEST_F(SaveFolderTest, WithBothRecordsCutTheRecordBeforeTellsADamagedFileFromItsCopy) {
  for (const bool isCut : {true, false}) {
    SCOPED_TRACE(isCut ? "cut" : "removed");
    const ScratchFolder scratch;
    CommitTwice(scratch.path);
    {
      SaveFolder saves(scratch.path);
      Files::WriteText(scratch / "C.json", R"({"newer": "C"})");
    }
    Put(scratch / "A.bytes", "newest B");
    for (const char* name : {"commit.record", "commit.record.copy"}) {
      if (isCut)
        Put(scratch / name, "3 ab");
      else
        std::filesystem::remove(scratch / name);
    }
    const SaveFolder saves(scratch.path);
    EXPECT_EQ(OnDisk(scratch / "A.bytes"), isCut ? "newest A" : "newest B");
    EXPECT_EQ(OnDisk(scratch / "C.json"), R"({"newer": "C"})");
  }
}

// Another program's files beside the save are neither recorded nor copied, whatever their names.
TEST_F(SaveFolderTest, AFolderWithoutARecordTakesInOnlyTheGamesOwnFiles) {
  Put(folder / "A.bytes", "newest A");
  Put(folder / "notes.json", "theirs");
  {
    const SaveFolder saves(folder.path, nullptr, {"A.bytes", "B.bytes", "C.json"});
  }
  EXPECT_TRUE(Files::Exists(folder / "A.bytes.copy"));
  EXPECT_FALSE(Files::Exists(folder / "notes.json.copy"));
  EXPECT_THAT(OnDisk(folder / SaveFolder::kRecordName), testing::Not(testing::HasSubstr("notes.json")));
}

// A run that restores and dies before the game could tell the player leaves the notice to the next run.
TEST_F(SaveFolderTest, ARestoresNoticeIsToldOnceThoughItsRunDiedFirst) {
  CommitTwice(folder.path);
  Put(folder / "A.bytes", "rubbish");
  ASSERT_EQ(RunKilled([&] {
              const SaveFolder saves(folder.path);
              _exit(SaveFolder::kKilledExitCode);
            }),
            SaveFolder::kKilledExitCode);
  EXPECT_EQ(Folder(folder.path), kNewest);
  for (const auto& notices : {std::vector<SaveNotice>{SaveNotice::Restored}, std::vector<SaveNotice>{}}) {
    const SaveFolder saves(folder.path);
    EXPECT_EQ(SaveFolder::TakeNotices(), notices);
  }
}

// Files damaged again and again, each grown huge, leave a bounded folder that holds the newest damage.
TEST_F(SaveFolderTest, SetAsideFilesStayBoundedInCountAndBytesAndKeepTheNewest) {
  SaveFolder saves(folder.path);
  const std::vector<std::string> names = {"A.bytes", "B.bytes", "C.json", "D.json", "E.json"};
  for (int round = 0; round < 8; ++round) {
    for (const std::string& name : names) {
      Files::WriteText(folder / name, "whole");
      ASSERT_TRUE(saves.Commit());
      Put(folder / name, fmt::format("damage {} of {}", round, name));
      std::filesystem::resize_file(folder / name, 5 << 20);
      EXPECT_FALSE(saves.SetAside(folder / name));
      ASSERT_TRUE(saves.Commit());
    }
  }
  std::uintmax_t total = 0;
  std::map<std::string, int> counts;
  bool isNewestKept = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
    const std::string file = entry.path().filename();
    if (!file.ends_with(".corrupt")) continue;
    total += entry.file_size();
    ++counts[file.substr(0, file.find('.'))];
    isNewestKept = isNewestKept || OnDisk(entry.path()).starts_with("damage 7 of E.json");
  }
  EXPECT_LE(total, SaveFolder::kMostSetAsideBytes);
  EXPECT_GE(total, SaveFolder::kMostSetAsideBytes - SaveFolder::kMostSetAsideOfOne);
  for (const auto& [name, count] : counts) EXPECT_LE(count, SaveFolder::kMostSetAside) << name;
  EXPECT_TRUE(isNewestKept);
}

// Each start is killed one file operation later than the one before, until a start restores undisturbed.
TEST_F(SaveFolderTest, ARestoreKilledBeforeAnyOfItsFileOperationsLeavesNoFileMissing) {
  CommitTwice(folder.path);
  Put(folder / "A.bytes", "rubbish");
  Put(folder / "C.json", "");
  std::optional<ScratchFolder> scratch;
  const int number = KillBeforeEachOperation(
      [&] {
        scratch.emplace();
        std::filesystem::copy(folder.path, scratch->path);
      },
      [&] { const SaveFolder saves(scratch->path); },
      [&] {
        EXPECT_THAT(Folder(scratch->path),
                    testing::AnyOf(kNewest, R"(rubbish||)", R"(newest A||)", R"(rubbish||{"newest": "C"})"));
        const SaveFolder saves(scratch->path);
        EXPECT_EQ(Folder(scratch->path), kNewest);
        EXPECT_FALSE(Files::Exists(*scratch / "A.bytes.2.corrupt"));
      });
  EXPECT_GT(number, 10);
}

// Its committed bytes are likely still in the copy, so the damaged file is neither started anew nor taken
// back a commit until the copy can be read.
TEST_F(SaveFolderTest, ADamagedFileWhoseCopyCannotBeOpenedIsLeftAsItIs) {
  for (const Damage& damage : {Damages()[0], Damages()[3]}) {
    SCOPED_TRACE(damage.name);
    const ScratchFolder scratch;
    CommitTwice(scratch.path);
    damage.apply(scratch / "A.bytes");
    const std::string damaged = Folder(scratch.path), copy = scratch / "A.bytes.copy";
    std::filesystem::permissions(copy, std::filesystem::perms::none);
    {
      const PlayerPermissions held;
      const SaveFolder saves(scratch.path);
      EXPECT_EQ(SaveFolder::TakeNotices(), std::vector<SaveNotice>{SaveNotice::CannotOpen});
    }
    EXPECT_EQ(Folder(scratch.path), damaged);
    EXPECT_FALSE(Files::Exists(scratch / "A.bytes.corrupt"));
    std::filesystem::permissions(copy,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const SaveFolder saves(scratch.path);
    EXPECT_EQ(Folder(scratch.path), kNewest);
    EXPECT_EQ(SaveFolder::TakeNotices(), std::vector<SaveNotice>{SaveNotice::Restored});
  }
}

// A file that nothing whole is left of starts anew as an empty file, which its reader must take as never
// written rather than as damage to be told of at every start.
TEST_F(SaveFolderTest, PreferencesStartedAnewAreEmptyAndToldOfOnce) {
  {
    const SaveFolder saves(folder.path);
    const Preferences preferences(folder.path);
    Preferences::SetString("key", "value");
  }
  std::filesystem::remove(folder / "Preferences.json");
  std::filesystem::remove(folder / "Preferences.json.copy");
  for (const auto& notices : {std::vector<SaveNotice>{SaveNotice::Lost}, std::vector<SaveNotice>{}}) {
    const SaveFolder saves(folder.path);
    const Preferences preferences(folder.path);
    EXPECT_FALSE(Preferences::HasKey("key"));
    EXPECT_EQ(SaveFolder::TakeNotices(), notices);
  }
  EXPECT_FALSE(Files::Exists(folder / "Preferences.json.corrupt"));
}

}  // namespace
}  // namespace orvane
