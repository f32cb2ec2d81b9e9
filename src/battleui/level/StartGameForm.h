#pragma once

#include "battleui/goals/LevelGoalView.h"
#include "config/Enums.h"
#include "framework/ui/GuiForm.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

class CollectTaskPlate;
class StartGamePropItem;

// Presents the player's current level, offers the pre-game props and starts it for one energy. Opened with
// `true` it is the retry of a lost level, and closing it leaves the battle.
class StartGameForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;
  void Close() override;

 private:
  // The order of `propItemList`.
  enum Slot { kBombSlot, kLineOfSightSlot, kHourglassSlot };

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OnUpdate(float, float) override { ShowCost(); }

  void ShowCost();
  Routine ShowDifficulty(DifficultyLevel difficulty);
  Routine PointAtFreeProp(PlayerGuideType guide);
  void StartGame();
  Routine OnClickInfoBtn();
  Routine OnClickInfoCloseBtn();

  Handle<Text> titleText;
  Handle<Image> bgImage;
  Handle<Image> titleBgImage;
  Handle<Image> difficultyIcon;
  LevelGoalView m_Goal;
  Handle<SceneObject> awardDesPlate;
  Handle<Text> awardDesText;
  std::vector<Handle<StartGamePropItem>> propItemList;
  Handle<Button> startBtn;
  Handle<CollectTaskPlate> collectTaskPlate;
  Handle<Button> closeBtn;
  Handle<SceneObject> startTextObject;
  Handle<SceneObject> againTextObject;
  Handle<SceneObject> costObj;
  Handle<SceneObject> freeObj;  // Stands in for the cost under unlimited energy.
  Handle<Button> infoBtn;
  Handle<Button> infoCloseBtn;
  Handle<SceneObject> infoPlate;
  Handle<CanvasGroup> infoDim;

  bool m_IsLoseGame = false;
  bool m_IsStarted = false;
};

}  // namespace orvane
