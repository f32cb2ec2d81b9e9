// The programs as a player or a modder starts them from a shell.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <thread>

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

// Without a display, as over SSH, and ended should it run on. The line goes to the shell as it is.
Outcome Start(const std::string& line, const std::string& dataHome, const std::string& environment = "") {
  const std::string command = fmt::format(
      "cd {} && timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{}' "
      "SDL_AUDIODRIVER=dummy {} ./{} 2>&1 "
      "</dev/null",
      Device::ProgramFolder(), dataHome, environment, line);
  FILE* pipe = popen(command.c_str(), "r");
  Outcome outcome{-1, ""};
  if (!pipe) return outcome;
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
  const ScratchFolder scratch;
  Files::WriteText(scratch / "script", "run 0.1\n");
  const struct {
    std::string line;
    int status;
    std::string says;
  } cases[] = {
      {"orvane --help", 0, "usage: ./orvane [--wide]"},
      {"orvane -h", 0, "usage: ./orvane [--wide]"},
      {"orvane-editor --help", 0, "$XDG_DATA_HOME/orvane-editor"},
      {"orvane-editor -h", 0, "$XDG_DATA_HOME/orvane-editor"},
      {"orvane --fullscreen", 2, "there is no option --fullscreen"},
      {"orvane --wide extra", 2, "extra: not an option"},
      {"orvane-drive --help", 0, "usage: orvane-drive"},
      {"orvane-drive -h", 0, "usage: orvane-drive"},
      {"orvane-drive --seed x -", 2, "--seed x: not a whole number"},
      {"orvane-drive --seed", 2, "--seed has no value"},
      {"orvane-drive --size 10 -", 2, "--size 10: not WIDTHxHEIGHT"},
      {"orvane-drive --saves", 2, "--saves has no value"},
      {"orvane-drive --bare", 2, "a script is missing"},
      {"orvane-drive - -", 2, "-: a script was given already"},
      {"orvane-drive --set playMode=abc -", 2, "--set playMode abc: not one of 0, 1, 2"},
      {"orvane-drive --channel ios -", 2, "--channel ios: neither default nor android"},
      {"orvane-drive --set noSuchKey=1 " + scratch / "script", 1,
       "--set noSuchKey: Assets/Settings.json has no"},
      {"orvane-drive " + scratch.path, 1, scratch.path + " is a folder, not a script"},
      {"orvane-autoplay --help", 0, "usage: orvane-autoplay"},
      {"orvane-autoplay -h", 0, "usage: orvane-autoplay"},
      {"orvane-autoplay --levels abc", 2, "--levels abc: not A-B"},
      {"orvane-autoplay --levels -1-3", 2, "--levels -1-3: not A-B"},
      {"orvane-autoplay --levels 3-1", 2, "the last level comes before the first"},
      {"orvane-autoplay --levels 9999", 2, "--levels 9999-9999: there is no level in that range"},
      {"orvane-autoplay --seed x", 2, "--seed x: not a whole number from 0"},
      {"orvane-autoplay --runs 0", 2, "--runs 0: not a whole number from 1"},
      {"orvane-autoplay --runs", 2, "--runs has no value"},
      {"orvane-autoplay --jobs 0", 2, "--jobs 0: not a whole number from 1"},
      {"orvane-autoplay --jobs 100000", 2, "--jobs 100000: more than the"},
      {"orvane-autoplay --player pro", 2, "--player pro: neither bot nor random"},
      {"orvane-bench --help", 0, "  sim_speed\n"},
      {"orvane-bench -h", 0, "  sim_speed\n"},
      {"orvane-bench --fast", 2, "there is no option --fast\nusage: orvane-bench"},
      {"orvane-bench fast", 2, "there is no figure fast\nusage: orvane-bench"},
      {"orvane-fuzz-streams --help", 0, "usage: orvane-fuzz-streams"},
      {"orvane-fuzz-streams -h", 0, "usage: orvane-fuzz-streams"},
  };
  for (const auto& [line, status, says] : cases) {
    const Outcome outcome = Start(line, scratch.path);
    EXPECT_EQ(outcome.status, status) << line << "\n" << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(says)) << line;
    EXPECT_THAT(outcome.output, Not(HasSubstr("stoi"))) << line;
  }
}

// A window that SDL would draw offscreen is seen by no one, while the game runs on for ever. The save folder
// is made before the window, so that shows whose folder each program uses. A driver that draws nothing is no
// display either when SDL_VIDEODRIVER, left over from other programs, asks for it.
TEST(ProgramsTest, WithoutADisplayTheWindowedProgramsSaySoAndTheEditorLeavesThePlayersFolderAlone) {
  const ScratchFolder home;
  for (const char* program : {"orvane-editor", "orvane"}) {
    for (const char* environment : {"", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
      const Outcome outcome = Start(program, home.path, environment);
      EXPECT_EQ(outcome.status, 1) << program << " " << environment;
      EXPECT_THAT(outcome.output, HasSubstr("No display could be opened")) << program << " " << environment;
      EXPECT_TRUE(Files::FolderExists(home / "orvane-editor"));
      EXPECT_EQ(Files::FolderExists(home / "orvane"), program == std::string_view("orvane"))
          << program << " made the player's folder, or the game did not";
    }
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

// A player who deletes the folder while the game runs gets it back at the next commit, without the lock file
// that was held; a second copy started then must still be refused. One that took the new folder first keeps
// it, and the first copy's commits wait.
TEST(ProgramsTest, TheLockFollowsTheSaveFolderWhenItIsMadeAgain) {
  const ScratchFolder saves;
  Driver driver({.saves = saves.path, .launch = false});
  std::filesystem::remove_all(saves.path);
  Files::WriteText(saves / "PlayerData.bytes", "first");
  ASSERT_TRUE(SaveFolder::Get().Commit());
  EXPECT_THROW(FolderLock{saves.path}, FolderInUse);

  std::filesystem::remove_all(saves.path);
  {
    const FolderLock second(saves.path);
    Files::WriteText(saves / "PlayerData.bytes", "again");
    EXPECT_FALSE(SaveFolder::Get().Commit());
    EXPECT_FALSE(std::filesystem::exists(saves / "PlayerData.bytes"));
  }
  EXPECT_TRUE(SaveFolder::Get().Commit());
  EXPECT_EQ(Files::ReadText(saves / "PlayerData.bytes"), "again");
  EXPECT_THROW(FolderLock{saves.path}, FolderInUse);
}

// Running, and no zombie waiting for its parent.
bool IsRunning(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string skipped, state;
  return stat >> skipped >> skipped >> state && state != "Z";
}

// Starts one of the programs with its output thrown away.
pid_t Spawn(const std::vector<std::string>& line) {
  const std::string program = Device::ProgramFolder() + "/" + line.front();
  std::vector<char*> arguments{const_cast<char*>(program.c_str())};
  for (const std::string& word : std::span(line).subspan(1))
    arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t process = 0;
  const int failure = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failure == 0 ? process : 0;
}

// The children of `parent`, once there are `count` of them or half a minute has passed.
std::vector<pid_t> WaitForChildren(pid_t parent, size_t count) {
  std::vector<pid_t> children;
  for (int wait = 0; children.size() < count && wait < 600; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream listed(fmt::format("/proc/{0}/task/{0}/children", parent));
    children.clear();
    for (pid_t child = 0; listed >> child;) children.push_back(child);
  }
  return children;
}

// Whether `process` ends within ten seconds; one that does not is killed.
bool Ends(pid_t process) {
  for (int wait = 0; IsRunning(process) && wait < 200; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!IsRunning(process)) return true;
  kill(process, SIGKILL);
  return false;
}

// The children that the bot and the bench fork end with them, however they are stopped.
TEST(ProgramsTest, ForkedWorkersEndWithTheProgramThatMadeThem) {
  const struct {
    std::vector<std::string> line;
    size_t workers;
  } cases[] = {{{"orvane-autoplay", "--levels", "0", "--runs", "100000", "--jobs", "2"}, 2},
               {{"orvane-bench", "chain_overlaps"}, 1}};
  for (const auto& [line, workerCount] : cases) {
    for (const int signal : {SIGTERM, SIGINT}) {
      SCOPED_TRACE(fmt::format("{} on signal {}", line.front(), signal));
      const pid_t parent = Spawn(line);
      ASSERT_NE(parent, 0);
      const std::vector<pid_t> workers = WaitForChildren(parent, workerCount);
      kill(parent, signal);
      waitpid(parent, nullptr, 0);
      ASSERT_EQ(workers.size(), workerCount);
      for (const pid_t worker : workers) EXPECT_TRUE(Ends(worker)) << worker;
    }
  }
}

}  // namespace
}  // namespace orvane
