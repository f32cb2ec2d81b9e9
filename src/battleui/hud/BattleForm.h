#pragma once

#include "framework/events/GameEvents.h"
#include "framework/ui/GuiForm.h"
#include "host/ui/Text.h"

namespace orvane {

class AimGuidePanel;
class Emitter;
class EmitterController;
class FrostEffect;
class GameBtn;
class GoalFlights;
class GoalsPlate;
class StepsPlate;
class TimePlate;

// The screen over the field: goals, shots or time, props and pause. Opened with the level's Emitter. Its
// tasks and the forms that it opens end with it.
class BattleForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

  // The bar has no button for it: bombs come from the start form and from revives.
  void OnClickBombBtn();

 private:
  // A bar that slides in from beyond its edge of the screen.
  struct Bar {
    Handle<SceneObject> object;
    Vec2 home;

    void SlideIn(float fromY, Ease ease) const;
  };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnApplicationPause(bool isPaused) override;
  void OpenAnim() override;

  void Subscribe();
  void ShowGoals();
  void OnClickPauseBtn();
  void OnShoot();
  void OnGameStartTimer(const GameTimerEventArgs& e);
  void OnGameGuide(const GameGuideEventArgs& e);
  Task<> OnHourglassTrigger(OnHourglassUseEventsArgs e);

  // The props; see BattleFormProps.cpp.
  Task<> OnClickIceBtn();
  Task<> OnClickMeteoriteBtn();
  void OnClickLaserBtn();
  bool BeginPropUse(GameBtn& button, GuideType guide);
  void OnIceOver();
  void OnLaserComplete();
  void OnGuide(const GuideEventArgs& e);

  Handle<EmitterController> emitterController;
  Bar upPlate;
  Bar downPlate;
  Handle<SceneObject> goalPlate;
  Handle<GoalsPlate> goalsPlate;
  Handle<StepsPlate> stepsPlate;
  Handle<TimePlate> timePlate;
  Handle<GoalFlights> goalFlights;
  Handle<AimGuidePanel> aimGuide;
  Handle<GameBtn> iceBtn;
  Handle<Button> pauseBtn;
  Handle<GameBtn> meteoriteBtn;
  Handle<GameBtn> laserBtn;
  Handle<Text> levelText;
  Handle<FrostEffect> iceAnimObj;
  Handle<SceneObject> hourGlassAnimObj;
  Handle<SceneObject> finalDeceleration;
  Handle<Button> editorBtn;

  Vec2 m_HourglassAnimOriPos;
  Handle<Emitter> m_Emitter;
};

}  // namespace orvane
