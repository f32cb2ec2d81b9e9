/*
 * Runs the display over a battle from opening to closing. OnInit records resting places and wires
 * the buttons once. OnOpen resets the display for the running level, takes the Emitter from the
 * user data and then subscribes to the battle events, which drive the shot count, the timer, the
 * hints and the prop effects. The final-deceleration alert is the exception: OnUpdate polls the
 * controller for it. OnClose cancels the tasks and, except on shutdown, drops the subscriptions
 * and closes the forms that may lie on top.
 */
#include "battleui/hud/BattleForm.h"

#include "battle/controller/GameController.h"
#include "battle/emitter/Emitter.h"
#include "battle/emitter/EmitterController.h"
#include "battleui/LevelFlow.h"
#include "battleui/goals/GoalFlights.h"
#include "battleui/hud/AimGuidePanel.h"
#include "battleui/hud/FrostEffect.h"
#include "battleui/hud/GameBtn.h"
#include "battleui/hud/LimitPlates.h"
#include "config/rows/PresentationRows.h"
#include "host/draw/Camera.h"
#include "host/engine/Application.h"

namespace orvane {

class BattleEditorForm;
class BombGuideForm;
class BuyPropForm;
class ChangeBallGuideForm;
class ExitBattleForm;
class GuideForm;
class HourGlassGuideForm;
class PauseForm;
class ShootGuideForm;

namespace {

// Added to the home position for the upper bar and subtracted for the lower one, so each comes
// from its own side.
constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHourglassFlightSeconds = 0.5f;
// Counted from the trigger, so it includes the flight: 0.5 s of travel leaves about 2.5 s at rest.
constexpr float kHourglassShowSeconds = 3;

// Works from the type names alone, so the forward declarations above are enough. A form that is
// not open is skipped.
template <class... Forms>
void CloseThoseOpen() {
  UIComponent& ui = GameEntry::UI();
  for (const std::string_view form : {TypeName<Forms>()...}) {
    if (ui.IsFormOpen(form)) ui.CloseUIForm(form);
  }
}

}  // namespace

ORVANE_COMPONENT(BattleForm);

// Ends at the stored home and not at the current position, so an interrupted slide leaves no
// drift. A slide still running is killed first, or two tweens would pull at the same bar. With
// home at (0, -40) and fromY at 100, the bar starts at (0, 60).
void BattleForm::Bar::SlideIn(float fromY, Ease ease) const {
  Tween::KillAll(object);
  object->SetAnchoredPosition(home + Vec2(0, fromY));
  Tween::MoveAnchored(object, home, kSlideSeconds).SetEase(ease);
}

void BattleForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("emitterController", emitterController);
  fields.Required("upPlate", upPlate.object);
  fields.Required("downPlate", downPlate.object);
  fields.Required("goalPlate", goalPlate);
  fields.Required("goalsPlate", goalsPlate);
  fields.Required("stepsPlate", stepsPlate);
  fields.Required("timePlate", timePlate);
  fields.Required("goalFlights", goalFlights);
  fields.Required("aimGuide", aimGuide);
  fields.Required("iceBtn", iceBtn);
  fields.Required("pauseBtn", pauseBtn);
  fields.Required("meteoriteBtn", meteoriteBtn);
  fields.Required("laserBtn", laserBtn);
  fields.Required("levelText", levelText);
  fields.Required("iceAnimObj", iceAnimObj);
  fields.Required("hourGlassAnimObj", hourGlassAnimObj);
  fields.Required("finalDeceleration", finalDeceleration);
  fields.Required("editorBtn", editorBtn);
}

void BattleForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  // Read once here and not on each opening, when a slide or flight could have left the object away
  // from its resting place.
  for (Bar* bar : {&upPlate, &downPlate}) bar->home = bar->object->AnchoredPosition();
  m_HourglassAnimOriPos = hourGlassAnimObj->AnchoredPosition();

  editorBtn->Node().SetActive(Application::IsEditor());
  editorBtn->onClick.Add(this, [] { GameEntry::UI().OpenUIForm<BattleEditorForm>({}, UIGroup::TopMost); });
  pauseBtn->onClick.Add(this, &BattleForm::OnClickPauseBtn);
  iceBtn->AddListener({this, &BattleForm::OnClickIceBtn});
  meteoriteBtn->AddListener({this, &BattleForm::OnClickMeteoriteBtn});
  laserBtn->AddListener({this, &BattleForm::OnClickLaserBtn});
}

void BattleForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  const LevelsData& level = *GameController::Running().levelsData;
  const PlayerGuide* guide = GuideOfLevel(level.Id);
  for (GameBtn* button : {iceBtn, laserBtn, meteoriteBtn})
    button->Init(guide ? guide->UnLimitPropType : PropType::None);

  aimGuide->Node().SetActive(false);
  iceAnimObj->Stop();
  // OnClose can cancel the hourglass task before it has hidden its object, so the hiding is done
  // here for the next battle.
  hourGlassAnimObj->SetActive(false);
  finalDeceleration->SetActive(false);

  // Set before Subscribe, since the guide handler asks the Emitter whether a laser can be used.
  m_Emitter = userData.AsObject<Emitter>();
  emitterController->Init(m_Emitter);
  Subscribe();
  ShowGoals();
  // Ids start at 0 and the player counts from 1, so Id 0 reads as level 1.
  levelText->SetText(fmt::format("关卡：{}", level.Id + 1));
}

void BattleForm::OpenAnim() {
  upPlate.SlideIn(kSlideDistance, Ease::OutBack);
  downPlate.SlideIn(-kSlideDistance, Ease::OutQuad);
}

void BattleForm::Subscribe() {
  EventComponent& events = GameEntry::Event();
  events.Subscribe<ShootEventArgs>(this, &BattleForm::OnShoot);
  events.Subscribe<IceOverEventArgs>(this, &BattleForm::OnIceOver);
  events.Subscribe<LaserCompleteEventArgs>(this, &BattleForm::OnLaserComplete);
  // From here on the event type follows from the handler's parameter. The three handlers above
  // take none, so theirs has to be named.
  events.Subscribe(this, &BattleForm::OnHourglassTrigger);
  events.Subscribe(this, &BattleForm::OnGuide);
  events.Subscribe(this, &BattleForm::OnGameGuide);
  events.Subscribe(this, &BattleForm::OnGameStartTimer);
  goalFlights->OnOpen();
}

void BattleForm::ShowGoals() {
  const LevelsData& level = *GameController::Ins()->levelsData;
  const bool isTimed = level.LevelType == LevelType::TimePersist;
  goalPlate->SetActive(!isTimed);
  timePlate->Node().SetActive(isTimed);
  // Cut to whole seconds, so 90.7 becomes 90. A level without a time gives 0, which ProgressUpdate
  // shows as a full bar instead of dividing by it. The return leaves the goals and steps plates
  // without an Init in a timed level.
  if (isTimed) return timePlate->Init(std::trunc(level.PersistTime.value_or(0)));
  goalsPlate->Init();
  stepsPlate->Init(level.Steps);
}

void BattleForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  CancelTasks();
  if (isShutdown) return;
  GameEntry::Event().UnsubscribeAll(this);
  goalFlights->OnClose();
  goalsPlate->OnClose();
  // A shot still in the air can win the level behind any of these, and leaving then would forfeit the reward.
  CloseThoseOpen<BattleEditorForm, ExitBattleForm, PauseForm, BuyPropForm, GuideForm, ShootGuideForm,
                 BombGuideForm, ChangeBallGuideForm, HourGlassGuideForm>();
}

// The alert does not rise once the level is decided, but one that is up stays.
void BattleForm::OnUpdate(float, float) {
  const GameController& controller = GameController::Running();
  if (!controller.IsFinalDeceleration()) return finalDeceleration->SetActive(false);
  // While the object shows, later frames return here, so the alert sounds once per rise and not on
  // every frame.
  if (finalDeceleration->IsActiveSelf() || IsDecided(controller.State())) return;
  finalDeceleration->SetActive(true);
  SoundExtension::PlaySound(SoundType::Alert);
}

void BattleForm::OnClickPauseBtn() {
  GameController& controller = *GameController::Ins();
  controller.Pause();
  // Whether the pause took effect is read back from the state, so the form does not open over a
  // battle that goes on.
  if (controller.State() == GameState::Pause) GameEntry::UI().OpenUIForm<PauseForm>();
}

// A player who left the game finds the battle waiting, as on a phone. One that was paused stays as it was.
void BattleForm::OnApplicationPause(bool isPaused) {
  // Acts on the return to the game, when isPaused is false, and not on leaving it.
  if (!isPaused && GameController::Ins()->State() != GameState::Pause) OnClickPauseBtn();
}

void BattleForm::OnShoot() { stepsPlate->OnShoot(); }

void BattleForm::OnGameStartTimer(const GameTimerEventArgs& e) {
  timePlate->ProgressUpdate(e.TimePersistentTimer);
}

// An event without an aim guide has nothing to show, so this form's task is reported as done at
// once. With one, the flag is left alone here.
void BattleForm::OnGameGuide(const GameGuideEventArgs& e) {
  if (e.aimGuide) return aimGuide->Show(e.aimGuide->Des);
  GameController::Ins()->BattleFormTaskIsOk = true;
}

Task<> BattleForm::OnHourglassTrigger(OnHourglassUseEventsArgs e) {
  Tween::KillAll(hourGlassAnimObj);
  // The start is a place in the world, converted for the canvas, while the flight ends at the
  // anchored position kept by OnInit.
  hourGlassAnimObj->SetPosition(Camera::Main().WorldToCanvas(e.Pos));
  hourGlassAnimObj->SetActive(true);
  Tween::MoveAnchored(hourGlassAnimObj, m_HourglassAnimOriPos, kHourglassFlightSeconds).SetEase(Ease::InCirc);
  co_await Seconds(kHourglassShowSeconds);
  hourGlassAnimObj->SetActive(false);
}

}  // namespace orvane
