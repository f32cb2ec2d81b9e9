#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include "drive/ScratchFolder.h"
#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/device/SaveFolder.h"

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
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        SaveFolder::ExitBeforeReplacement(number);
        saves.Commit();
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_EQ(WEXITSTATUS(status), 86);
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
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SaveFolder::ExitBeforeReplacement(2);
    saves->Commit();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 86);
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
  saves.Hold(folder / "B.bytes");
  Files::WriteText(folder / "A.bytes", "new");
  EXPECT_TRUE(saves.Commit());
  WriteAll("newer");
  EXPECT_FALSE(saves.Commit());
  std::ifstream file(folder / "A.bytes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new");
  EXPECT_EQ(ReadAll(), "newer newer newer ");
}

}  // namespace
}  // namespace orvane
