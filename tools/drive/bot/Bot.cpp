/*
 * Plays a level through the same taps a player would make. Play repeats TakeTurn until the end
 * form opens or game time runs out; a turn pauses, then follows a tutorial or shoots. Aim weighs
 * shots from ShotPlanner, and may first move the emitter or swap its ball. Since each pause runs
 * frames, state must be checked and shots planned again after it.
 */
#include "drive/bot/Bot.h"

#include "battle/controller/GameController.h"
#include "battle/emitter/Emitter.h"
#include "battle/emitter/EmitterController.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "drive/bot/ShotPlanner.h"
#include "framework/GameEntry.h"
#include "framework/ui/UIComponent.h"
#include "host/core/Time.h"
#include "host/draw/Camera.h"
#include "host/engine/Screen.h"
#include "host/scene/Scene.h"
#include "host/ui/Button.h"
#include "host/ui/HoleMask.h"

namespace orvane {

class LevelEndForm;

namespace {

constexpr float kAimErrorDegrees = 3.5f;
// What a swap or a move must gain to be worth its time.
constexpr float kSwapCost = 0.4f;
constexpr float kMoveCost = 1;
constexpr int kPatience = 2;

bool IsOver() { return GameEntry::UI().IsFormOpen<LevelEndForm>(); }

bool CanShoot() {
  const GameController* controller = GameController::Ins();
  return controller && IsPlaying(controller->State()) && !controller->IsOutOfSteps();
}

// A missing shot ranks far down and, being below zero, counts as a bad one in Aim.
float ValueOf(const std::optional<ShotPlanner::Shot>& shot) { return shot ? shot->value : -100; }

// Whether a tap there reaches the field rather than a button.
bool IsOnField(Vec2 screenPoint) {
  // Only the front hit is asked for its handler, so a button over the field makes this false.
  const std::vector<RaycastHit> hits = Pointer::RaycastAll({.position = screenPoint});
  const SceneObject* handler = hits.empty() ? nullptr : Pointer::HandlerOf(hits.front().object);
  return Screen::SafeArea().Contains(screenPoint) && handler && handler->Get<EmitterController>();
}

// The last button in it is the one in front.
const Button* FindButton(const SceneObject& root) {
  const Button* found = nullptr;
  for (const Button* button : root.GetAllInChildren<Button>()) {
    if (button->IsActiveAndEnabled()) found = button;
  }
  return found;
}

const DriveCommand kPlay("play", [](Driver& driver, DriveArguments& arguments) {
  // With a time given, an unfinished level is fine; without one it is an error.
  if (!arguments.IsEmpty()) {
    Bot(driver).Play(arguments.Seconds());
    return;
  }
  if (!Bot(driver).Play()) throw DriveError("the level did not end");
  driver.Run("until LevelEndForm");
});

}  // namespace

bool Bot::Play(float limitSeconds) {
  for (const double end = Time::Now() + limitSeconds; Time::Now() < end && !IsOver();) TakeTurn();
  return IsOver();
}

void Bot::TakeTurn() {
  // Think comes first because it runs frames: a turn that does nothing else still moves the clock,
  // and Play's loop can end.
  if (!Think(0.55f, 1.05f) || FollowTutorial() || !CanShoot()) return;
  m_Skill == Skill::Random ? ShootAlong(UnitVector(m_Driver.Dice().Range(0.0f, 360.0f))) : Aim();
}

bool Bot::Think(float shortest, float longest) {
  const double end = Time::Now() + m_Driver.Dice().Range(shortest, longest);
  while (Time::Now() < end && !IsOver()) m_Driver.RunFrames(1);
  return !IsOver();
}

// True means that a tap was made and the turn is used up. Nothing is tapped while the bot can
// shoot.
bool Bot::FollowTutorial() {
  if (CanShoot()) return false;
  for (const std::string_view page : {"PlayerGuideForm", "AimGuidePanel", "HourGlassGuideForm"}) {
    const Component* shown = Driver::FindComponent(page);
    if (const Button* button = shown ? FindButton(shown->Node()) : nullptr) {
      m_Driver.Tap(Driver::CenterOf(button->Node()));
      return true;
    }
  }
  const auto* mask = static_cast<const HoleMask*>(Driver::FindComponent("HoleMask"));
  if (!mask) return false;
  // A mask at the open radius or beyond shows no hole, so the tap goes 400 design units above the
  // centre. The factor below scales design units to the screen: at twice the design height, 400
  // becomes 800.
  const Vec2 hole = mask->Radius() < HoleMask::kOpenRadius ? mask->Center() : Vec2(0, 400);
  m_Driver.Tap(Screen::Size() / 2.0f + hole * (Screen::Size().y / Screen::kDesignHeight));
  return true;
}

void Bot::Aim() {
  const GameController& controller = *GameController::Ins();
  const Emitter& emitter = *controller.GetEmitter();
  const ShotPlanner planner(controller);
  const Vec3 here = emitter.Node().Position();
  const auto bestFrom = [&](Vec3 from) {
    return std::max(ValueOf(planner.BestShot(from, emitter.CurBallType())),
                    ValueOf(planner.BestShot(from, emitter.NextBallType())) - kSwapCost);
  };

  const float best = bestFrom(here);
  // With 2.0 as the best here, a spot worth 3.2 is taken and one worth 2.9 is not.
  if (const EmitterPosChanger* spot = controller.GetEmitterPosChanger();
      spot && bestFrom(spot->Node().Position()) > best + kMoveCost) {
    TapField(spot->Node().Position());
    if (!Think(0.3f, 0.5f) || !CanShoot()) return;
  }
  const Vec3 from = emitter.Node().Position();
  // A tap on the emitter itself swaps the balls. With the current ball at 1.0 and the next at 1.5,
  // 1.5 - 0.4 = 1.1 is enough to swap. The planner is new because the balls have rolled on.
  if (const ShotPlanner now(controller); ValueOf(now.BestShot(from, emitter.NextBallType())) - kSwapCost >
                                         ValueOf(now.BestShot(from, emitter.CurBallType()))) {
    TapField(from);
    if (!Think(0.25f, 0.45f) || !CanShoot()) return;
  }

  const ShotPlanner last(controller);
  const auto shot = last.BestShot(emitter.Node().Position(), emitter.CurBallType());
  // No shot at all ends the turn. A bad one is held back for two turns while steps are counted,
  // and from the third turn on it is thrown towards an opening, or taken as it is if there is
  // none.
  if (ValueOf(shot) < 0) {
    // Counted shots are worth waiting for a better chance; then the ball is better thrown away than added.
    if (!shot ||
        (controller.remainSteps > 0 && !controller.IsFinalDeceleration() && ++m_TurnsWaited <= kPatience))
      return;
    if (const auto opening = last.OpenDirection(emitter.Node().Position())) return ShootAlong(*opening);
  }
  ShootAlong(shot->direction);
}

void Bot::ShootAlong(Vec2 direction) {
  m_TurnsWaited = 0;
  RandomStream& dice = m_Driver.Dice();
  // The difference of two draws lies within 3.5 degrees either way and is most often near zero.
  direction = UnitVector(AngleOf(direction) + (dice.Value() - dice.Value()) * kAimErrorDegrees);

  const GameController& controller = *GameController::Ins();
  const EmitterPosChanger* spot = controller.GetEmitterPosChanger();
  // Tries the farthest point first and comes closer until one is on the field and not within 0.6
  // of the other emitter spot, where a tap would move the emitter. If none fits, nothing is shot.
  for (const float distance : {2.6f, 1.8f, 1.2f, 0.7f}) {
    const Vec3 point = controller.GetEmitter()->Node().Position() + Vec3(direction * distance, 0);
    const bool isOnSpot = spot && glm::distance(spot->Node().Position(), point) < 0.6f;
    if (!isOnSpot && IsOnField(Camera::Main().WorldToScreen(point))) return TapField(point);
  }
}

void Bot::TapField(Vec3 point) { m_Driver.Tap(Camera::Main().WorldToScreen(point)); }

}  // namespace orvane
