#pragma once

#include "framework/ui/GuiForm.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace orvane {

// The start screen. Its button leads through consent, the channel's initialisation, the real-name check where
// the channel wants one, and the login, to the loading of the save.
class LoadingForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnReveal() override { RefreshTick(); }

  void RefreshTick();
  void OnClickAgreeBtn();
  void OnStartButtonClick();
  void OnChannelReady(bool isReady);
  void PerformLogin();
  void OnLoginAnswer(bool isLoggedIn);
  void LeaveFor(std::string_view procedure);

  Handle<Button> startButton;
  Handle<Button> editButton;
  Handle<SceneObject> isAgreeObj;
  Handle<Button> agreeBtn;
  Handle<Button> privacyBtn;
  Handle<Button> userBtn;
  Handle<Button> ageTipBtn;
  Handle<Text> gameInfoText;
  std::string gameInfo;
  std::string harmonyGameInfo;
  Handle<SceneObject> privacyPlate;
  Handle<SceneObject> oppoTipObj;
};

}  // namespace orvane
