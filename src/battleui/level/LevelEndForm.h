#pragma once

#include "battle/controller/LevelEndFormArgs.h"
#include "battleui/goals/LevelGoalView.h"
#include "framework/ui/PopUpBase.h"

namespace orvane {

// The result banner, which closes itself. A pass goes on to the queued pop-ups once the tracks are swept, a
// loss to the revive offer.
class LevelEndForm final : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  Task<> CloseAnim() override;
  void ShowSuccess();

  Handle<SceneObject> successObj;
  Handle<SceneObject> failObj;
  Handle<SceneObject> completeIcon;
  Handle<SceneObject> ballOverObj;
  Handle<SceneObject> stepsOverObj;
  LevelGoalView m_Goal;

  LevelEndFormArgs m_Args;
};

}  // namespace orvane
