/*
 * Takes the game through launch, restart, procedure changes and shutdown, and judges the outcome
 * by logged lines and by the names of the sounds playing in a group. Tests that act before the
 * launch is over call Instantiate and step the driver themselves; others begin with Launch or
 * LaunchGame. First and Second are small procedures, registered by name, for the tests in which
 * just the changes between procedures matter.
 */
#include "app/Launch.h"
#include "app/procedures/ProcedureLaunch.h"
#include "framework/core/Bridges.h"
#include "framework/events/GameEvents.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves as the entry procedure in place of ProcedureLaunch, so it initialises the components
// itself, ahead of the base class's own entry.
struct First : ProcedureBase {
  void OnEnter() override {
    GameEntry::InitComponents();
    ProcedureBase::OnEnter();
  }
};
ORVANE_PROCEDURE(First);

struct Second : ProcedureBase {
  void OnLeave(bool isShutdown) override {
    ProcedureBase::OnLeave(isShutdown);
    // Tells the two ways out apart in the log: "left false" for a change of procedure, "left true"
    // for a shutdown.
    Log::Info("left {0}", isShutdown);
  }
};
ORVANE_PROCEDURE(Second);

using LaunchTest = FrameworkTest;

std::vector<std::string> Playing(std::string_view group) { return GameEntry::Sound().PlayingSounds(group); }

TEST_F(LaunchTest, TheMusicStartsAndFollowsTheFocusOnlyOnceItCan) {
  Instantiate();
  driver.Run("focus off\nfocus on");
  driver.RunUntil([this] { return Logged("ProcedureLaunch") > 0; }, "the launch");
  // Focus changes both before and just after the launch procedure shows up in the log must pass
  // without a line about focus.
  driver.Run("focus off\nfocus on");
  EXPECT_EQ(Logged("Focus"), 0);
  driver.Run("run 1");
  EXPECT_EQ(Logged("[流程] 进入流程：ProcedureLaunch"), 1);
  EXPECT_THAT(Playing("Music"), ElementsAre("sound_1"));
  driver.Run("focus off\nrun 0.1");
  // A sound silenced by lost focus drops out of the playing list and returns to it with the focus.
  EXPECT_THAT(Playing("Music"), IsEmpty());
  driver.Run("focus on\nrun 0.1");
  EXPECT_THAT(Playing("Music"), ElementsAre("sound_1"));
}

TEST_F(LaunchTest, ABadTableEndsTheLaunch) {
  // The table parses as a list, but its single row has no fields. The failure comes out of the
  // driver as an exception, with ProcedureLaunch still current and no music started.
  AddTemplates({{"sound_tbsounddata", "[{}]"}});
  EXPECT_THROW(Launch(), DriveError);
  EXPECT_GE(Logged("sound_tbsounddata"), 1);
  EXPECT_TRUE(GameEntry::Procedure().IsCurrent<ProcedureLaunch>());
  EXPECT_THAT(Playing("Music"), IsEmpty());
}

TEST_F(LaunchTest, ARestartLaunchesAgain) {
  LaunchGame();
  driver.Run("run 1");
  GameEntry::Shutdown(ShutdownType::Restart);
  driver.Run("run 1");
  // One entry from each launch. The music is listed once, so the first launch's sound did not
  // survive the restart.
  EXPECT_EQ(Logged("进入流程：ProcedureLaunch"), 2);
  EXPECT_THAT(Playing("Music"), ElementsAre("sound_1"));
}

TEST_F(LaunchTest, EachRequestChangesTheProcedureOnce) {
  Instantiate({"First", "Second"});
  driver.RunFrames(1);
  // Two requests for the same procedure are not merged: Second is entered, left and entered again,
  // all within one frame.
  for (const auto type : {TypeName<Second>(), TypeName<Second>()})
    GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(type));
  driver.RunFrames(1);
  EXPECT_EQ(Logged("进入流程：Second"), 2);

  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create("Third"));
  // An unknown name fails before the current procedure is left, so the count of "left false" stays
  // at the 1 that came from the double request.
  EXPECT_THROW(driver.RunFrames(1), DriveError);
  EXPECT_TRUE(GameEntry::Procedure().IsCurrent<Second>());
  EXPECT_EQ(Logged("left false"), 1);

  GameEntry::Shutdown(ShutdownType::None);
  driver.RunFrames(1);
  EXPECT_EQ(Logged("left true"), 1);
  EXPECT_FALSE(GameEntry::IsInitialized());
}

TEST_F(LaunchTest, AnUnknownProcedureStopsTheStart) {
  // The entry procedure exists, yet one unregistered name in the list is enough to stop the start
  // and leave the game uninitialised.
  Instantiate({"First", "Misspelt"});
  EXPECT_THROW(driver.RunFrames(2), DriveError);
  EXPECT_EQ(Logged("Can not find procedure type 'Misspelt'."), 1);
  EXPECT_FALSE(GameEntry::IsInitialized());
}

TEST_F(LaunchTest, SoundsObeyTheSwitchesAndAFullGroupDropsItsOldest) {
  Launch();
  {
    // The switches are never handed over: constructing the object puts them in force, and the
    // inner scope ends them before the next sounds.
    struct : ISoundSwitches {
      bool IsMusicOn() override { return true; }
      bool IsSoundOn() override { return false; }
    } switches;
    SoundExtension::PlaySound(SoundType::Alert);
  }
  SoundExtension::PlaySound(SoundType::Success);
  SoundExtension::StopSound(SoundType::Success);  // While it still loads.
  SoundExtension::PlaySound(SoundType::Congratulate);
  driver.RunFrames(2);
  // One Congratulate and 79 Buttons make 80 sounds, which fill the group. The next Button pushes
  // out the oldest, sound_25, and leaves 80 of sound_17.
  for (int i = 0; i < 79; ++i) SoundExtension::PlaySound(SoundType::Button);
  driver.RunFrames(2);
  EXPECT_THAT(Playing("Sound"),
              testing::AllOf(testing::Contains("sound_25"), testing::Contains("sound_17").Times(79)));
  SoundExtension::PlaySound(SoundType::Button);
  EXPECT_THAT(Playing("Sound"), testing::Contains("sound_17").Times(80));
}

TEST_F(LaunchTest, TheLogFeedsTheConsoleAndItsBridge) {
  struct : ILogBridge {
    void Write(GameCoreLogLevel, std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
  } bridge;
  // Reaches the bridge although nothing is instantiated yet, but does not appear in the driver's
  // log.
  Log::Info("too early");
  Instantiate();
  // Without arguments the text is not treated as a format, so its braces survive. The formatted
  // error below reaches the console but not the bridge, and the fatal one throws and shows up in
  // neither list.
  Log::Error("plain {braces}");
  Log::Error("formatted {0}", 1);
  EXPECT_THROW(Log::Fatal("the end"), GameCoreException);
  EXPECT_THAT(driver.Log(), ElementsAre("[error] plain {braces}", "[error] formatted 1"));
  EXPECT_THAT(bridge.lines, ElementsAre("too early", "plain {braces}"));
}

}  // namespace
}  // namespace orvane
