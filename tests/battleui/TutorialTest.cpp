/*
 * Plays the listed player guides until their level is in play, at two screen widths, and checks
 * that a mask's hole lies on what the guide points at. TutorialTest looks up the guide's level in
 * the tables, reads the page, checks the mask and lets a Bot do the rest. A second test covers the
 * props that are introduced on the start form. Holes and targets are compared in screen
 * coordinates, whether the target belongs to a form or to the scene.
 */
#include <gmock/gmock.h>

#include "battle/UserPropData.h"
#include "battle/chain/BallBase.h"
#include "battle/controller/GameController.h"
#include "battle/emitter/Emitter.h"
#include "config/GlobalDataTable.h"
#include "drive/StartLevel.h"
#include "drive/bot/Bot.h"
#include "framework/GameEntry.h"
#include "framework/ui/UIComponent.h"
#include "host/draw/Camera.h"
#include "host/engine/Screen.h"
#include "host/ui/HoleMask.h"
#include "playerdata/UserDataManager.h"

namespace orvane {
namespace {

using enum PlayerGuideType;

// One guide to play. With an empty mask CheckMask is skipped, and target then has no effect.
struct Tutorial {
  PlayerGuideType kind;
  std::string_view mask = {};    // The form that follows the page, if any.
  std::string_view target = {};  // What its hole must lie on; a ball of the chain when empty.
};

// Every row runs at both widths, so these 15 make 30 tests.
constexpr Tutorial kTutorials[] = {
    {ClearChain},
    {FlyingBall},
    {GrasBall},
    {SandBall},
    {EmitterChangePos},
    {DiamondBall},
    {VaryColorBall},
    {PropAim},
    {ChangeBall, "ChangeBallGuideForm", "Emitter"},
    {PropHourGlass, "HourGlassGuideForm"},
    {PropIce, "GuideForm", "BattleForm.iceBtn"},
    {PropLaser, "GuideForm", "BattleForm.laserBtn"},
    {PropMeteorite, "GuideForm", "BattleForm.meteoriteBtn"},
    {PropBomb, "BombGuideForm"},
    {Shoot, "ShootGuideForm"},
};

bool IsOpen(std::string_view form) { return GameEntry::UI().IsFormOpen(form); }

// Call it only while a form with a hole is open, since the component found is used without a
// check.
const HoleMask& Mask() { return *static_cast<const HoleMask*>(Driver::FindComponent("HoleMask")); }

// The mask measures from the middle of the screen. At 720 by 1600, a centre of (0, 100) becomes
// (360, 900).
Vec2 HoleOnScreen() { return Screen::Size() / 2.0f + Mask().Center(); }

// Objects with a rectangle are already laid out on the screen; others have a place in the world
// that the camera must project.
Vec2 OnScreen(const SceneObject& object) {
  return object.GetRect() ? Driver::CenterOf(object) : Camera::Main().WorldToScreen(object.Position());
}

void ReadPage(Driver& driver) {
  // The first tap comes 0.6 seconds after the form appears and must do nothing; a second later the
  // same tap closes it.
  driver.Run("until PlayerGuideForm\nrun 0.6\ntap PlayerGuideForm.closeBtn\nrun 1");
  ASSERT_TRUE(IsOpen("PlayerGuideForm")) << "a page stays for its first second";
  driver.Run("tap PlayerGuideForm.closeBtn\ngone PlayerGuideForm");
}

void CheckMask(Driver& driver, const Tutorial& tutorial) {
  const GameController& controller = *GameController::Ins();
  driver.Run(fmt::format("until {} 300\nrun 1", tutorial.mask));
  const auto distanceTo = [](const SceneObject& object) {
    return glm::distance(OnScreen(object), HoleOnScreen());
  };
  if (tutorial.target.empty()) {
    // The hourglass is taken by the ball that touches it.
    const float reach = tutorial.kind == PropHourGlass ? 90 : 3;
    // It does not matter which ball the hole is on, as long as one is within reach.
    EXPECT_TRUE(controller.GetBoard().FindBall(
        [&](const BallBase& ball) { return distanceTo(ball.Node()) < reach; }));
  } else {
    EXPECT_LT(distanceTo(driver.Find(tutorial.target)), 3);
  }

  // The hourglass is only explained, and any tap goes on.
  if (tutorial.kind == PropHourGlass) return;
  const int steps = controller.remainSteps;
  // Neither tap is where the guide points, so the mask must swallow both: no pause form opens and
  // no shot is spent.
  driver.Run("tap BattleForm.pauseBtn\ntap 360 120\nrun 1");
  EXPECT_EQ(driver.Run("forms"), fmt::format("forms: BattleForm {}\n", tutorial.mask));
  EXPECT_EQ(controller.remainSteps, steps);
}

class TutorialTest : public testing::TestWithParam<std::tuple<Tutorial, int>> {};

TEST_P(TutorialTest, EndsByTappingWhereItPoints) {
  const auto& [tutorial, width] = GetParam();
  Driver driver({.size = {width, 1600}});
  LoadSave(driver);
  const Tables& tables = *GlobalDataTable::Tables();
  // The level comes from the guide's own row, so the test follows the table when guides move to
  // other levels.
  const PlayerGuide* row = tables.TbPlayerGuide->FindFirst(&PlayerGuide::GuideType, tutorial.kind);
  ASSERT_TRUE(row);
  StartLevel(driver, row->LevelId);
  const GameController& controller = *GameController::Ins();

  // The shooting guide is the one that starts without a page.
  if (tutorial.kind != Shoot) ReadPage(driver);
  if (!tutorial.mask.empty()) CheckMask(driver, tutorial);
  // Read only now, so that the comparisons below cover just what the bot does.
  const int steps = controller.remainSteps;
  const BallType next = controller.GetEmitter()->NextBallType();

  Bot bot(driver);
  // At most 20 turns of 0.8 seconds, 16 in all; a guide that never ends then fails the assertion
  // below instead of looping on.
  for (int turn = 0; turn < 20 && !IsPlaying(controller.State()); ++turn) {
    bot.FollowTutorial();
    driver.RunSeconds(0.8f);
  }
  ASSERT_TRUE(IsPlaying(controller.State()));
  EXPECT_EQ(driver.Run("forms"), "forms: BattleForm\n");

  const Emitter& emitter = *controller.GetEmitter();
  // A laser or bomb that the guide handed out must be used up by its end.
  EXPECT_FALSE(emitter.IsLaser());
  EXPECT_NE(emitter.CurBallType(), BallType::Bomb);
  if (tutorial.kind == Shoot) EXPECT_EQ(controller.remainSteps, steps - 1);
  // Swapping must have brought up the ball that was next in line.
  if (tutorial.kind == ChangeBall) EXPECT_EQ(emitter.CurBallType(), next);
  if (row->UnLimitPropType != PropType::None) {
    EXPECT_EQ(UserDataManager::Data::GetPropCountByType(row->UnLimitPropType), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(, TutorialTest,
                         testing::Combine(testing::ValuesIn(kTutorials), testing::Values(720, 900)),
                         [](const auto& info) {
                           // Test names must be unique, and it takes both the kind and the width
                           // to tell the runs apart.
                           return fmt::format("{}_{}", std::get<0>(info.param).kind, std::get<1>(info.param));
                         });

TEST(PropTutorialTest, TheStartFormFramesTheNewPropAndGivesItFree) {
  for (const auto& [kind, slot, width] :
       {std::tuple{PropBomb, 0, 720}, {PropAim, 1, 900}, {PropHourGlass, 2, 900}}) {
    SCOPED_TRACE(EnumName(kind));
    Driver driver({.size = {width, 1600}});
    LoadSave(driver);
    const PlayerGuide& row =
        *GlobalDataTable::Tables()->TbPlayerGuide->FindFirst(&PlayerGuide::GuideType, kind);
    UserDataManager::Data::SetUserCurLevel(row.LevelId);
    // The player owns one, and must still own one after starting with the prop, which shows that
    // this use was free.
    UserDataManager::Data::SetPropCountByType(row.FreeOutGamePropType, 1);
    driver.Run("open StartGameForm\nuntil OutGamePropGuideForm\ntap OutGamePropGuideForm.closeBtn\nrun 1");
    ASSERT_TRUE(IsOpen("OutGamePropGuideForm")) << "it cannot be closed before its hole has settled";

    const SceneObject& item = driver.Find(fmt::format("StartGameForm.propItemList[{}]", slot));
    const Vec4 hole = Mask().Rectangle();
    // The rectangle holds two opposite corners, measured from the middle of the screen. At 720 by
    // 1600, corners (0, 0) and (100, 200) give (410, 900).
    const Vec2 middle = (Screen::Size() + Vec2(hole.x + hole.z, hole.y + hole.w)) / 2.0f;
    EXPECT_LT(glm::distance(middle, Driver::CenterOf(item)), 1);

    driver.Run("tap OutGamePropGuideForm.closeBtn\ngone OutGamePropGuideForm");
    driver.Tap(item);
    driver.Run("tap StartGameForm.startBtn\nuntil LevelTargetForm");
    const UserPropData& props = UserPropData::Get();
    // Comparing all three flags also catches a wrong prop being switched on: slot 1 needs false,
    // true, false.
    EXPECT_THAT((std::array{props.IsUseBomb, props.IsUseLineOfSight, props.IsUseHourglass}),
                testing::ElementsAre(slot == 0, slot == 1, slot == 2));
    EXPECT_EQ(UserDataManager::Data::GetPropCountByType(row.FreeOutGamePropType), 1);
  }
}

}  // namespace
}  // namespace orvane
