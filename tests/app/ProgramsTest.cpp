// The programs as a player or a modder starts them from a shell.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "host/device/Device.h"
#include "host/device/Files.h"
#include "host/device/FolderLock.h"
#include "host/device/SaveFolder.h"

namespace orvane {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Outcome {
  int status;
  std::string output;  // standard output and error together
};

// Without a display, as over SSH. Words are quoted for the shell.
Outcome Start(const std::string& line, const std::string& dataHome = "/nonexistent") {
  const std::string command = fmt::format(
      "cd {} && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='{}' SDL_AUDIODRIVER=dummy ./{} 2>&1 "
      "</dev/null",
      Device::ProgramFolder(), dataHome, line);
  FILE* pipe = popen(command.c_str(), "r");
  Outcome outcome{-1, ""};
  for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);) outcome.output += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

// Every file of a folder with its contents.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    contents[entry.path().filename()] = Files::ReadText(entry.path());
  return contents;
}

TEST(ProgramsTest, EachAnswersHelpAndSaysWhatIsWrongWithItsArguments) {
  const struct {
    std::string line;
    int status;
    std::string says;
  } cases[] = {
      {"orvane --help", 0, "usage: ./orvane [--wide]"},
      {"orvane-editor --help", 0, "$XDG_DATA_HOME/orvane-editor"},
      {"orvane --fullscreen", 2, "there is no option --fullscreen"},
  };
  for (const auto& [line, status, says] : cases) {
    const Outcome outcome = Start(line);
    EXPECT_EQ(outcome.status, status) << line << "\n" << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(says)) << line;
    EXPECT_THAT(outcome.output, Not(HasSubstr("stoi"))) << line;
  }
}

// A window that SDL would draw offscreen is seen by no one, while the game runs on for ever. The save folder
// is made before the window, so that shows whose folder each program uses.
TEST(ProgramsTest, WithoutADisplayTheWindowedProgramsSaySoAndTheEditorLeavesThePlayersFolderAlone) {
  const ScratchFolder home;
  for (const char* program : {"orvane-editor", "orvane"}) {
    const Outcome outcome = Start(program, home.path);
    EXPECT_EQ(outcome.status, 1) << program;
    EXPECT_THAT(outcome.output, HasSubstr("No display could be opened")) << program;
    EXPECT_TRUE(Files::FolderExists(home / "orvane-editor"));
    EXPECT_EQ(Files::FolderExists(home / "orvane"), program == std::string_view("orvane"))
        << program << " made the player's folder, or the game did not";
  }
}

// Two copies on one folder would each commit their own state over the other's.
TEST(ProgramsTest, ASecondCopyOnTheSameSavesRefusesToStartAndWritesNothing) {
  const ScratchFolder home;
  const std::string saves = home / "orvane";
  Files::CreateFolder(saves);
  // A commit cut short, which the first copy is about to roll forward and the second must leave alone.
  Files::WriteText(saves + "/PlayerData.bytes", "old");
  Files::WriteText(saves + "/PlayerData.bytes.new", "new");
  Files::WriteText(saves + "/" + SaveFolder::kJournalName, "PlayerData.bytes\n");
  Files::WriteText(home / "script", "until LoadingForm\n");
  const FolderLock first(saves);
  const auto before = Contents(saves);

  for (const std::string& line :
       {std::string("orvane"), "orvane-drive --saves " + saves + " " + home / "script"}) {
    const Outcome outcome = Start(line, home.path);
    EXPECT_EQ(outcome.status, 1) << line;
    EXPECT_THAT(outcome.output, HasSubstr("游戏已经在另一个窗口中运行，并在使用这份存档：\n" + saves))
        << line;
    EXPECT_EQ(Contents(saves), before) << line;
  }
  EXPECT_THAT([&] { Driver driver({.saves = saves}); }, testing::Throws<FolderInUse>());
  EXPECT_EQ(Contents(saves), before);
}

// What is held is let go with the engine, so that a process may start one after another on a folder.
TEST(ProgramsTest, TheSaveFolderIsHeldForTheEnginesLifeOnly) {
  const ScratchFolder saves;
  Files::WriteText(saves / "PlayerData.bytes.new", "new");
  Files::WriteText(saves / SaveFolder::kJournalName, "PlayerData.bytes\n");
  for (int start = 0; start < 2; ++start) {
    Driver driver({.saves = saves.path, .launch = false});
    EXPECT_THROW(FolderLock{saves.path}, FolderInUse);
  }
  EXPECT_EQ(Files::ReadText(saves / "PlayerData.bytes"), "new");
  EXPECT_TRUE(FolderLock(saves.path).IsHeld());
  // A folder that cannot be made holds nothing back: the game plays on without saving.
  Files::WriteText(saves / "file", "");
  EXPECT_FALSE(FolderLock(saves / "file").IsHeld());
}

}  // namespace
}  // namespace orvane
