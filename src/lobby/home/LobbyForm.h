#pragma once

#include "config/Enums.h"
#include "framework/feedback/CommonMask.h"
#include "framework/ui/GuiForm.h"
#include "host/ui/InputField.h"
#include "lobby/widgets/LobbyPlate.h"

namespace orvane {

class CollectTaskPlate;
class CollectTaskRewardAnim;
class PrizeDrawPlate;

// The lobby: five pages under the bars. It opens masked, and the lobby procedure lifts the mask.
class LobbyForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

  // False while a prize draw runs.
  bool CanMove() const;
  bool IsMasked() const { return panelMask->IsActiveSelf(); }
  void ClosePanelMask() { panelMask->SetActive(false); }

  // Pays the collection task's finished stage and presents its reward. Ends when the player has dismissed it.
  Task<> GetCollectTaskReward();

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  std::vector<LobbyPlate*> Plates() const;
  void WireButtons();
  Routine FollowOffers();
  void TurnTo(int page);
  void OnClickSignBtnBtn();
  void OnClickPrizeDrawBtnBtn();
  void OnPackGiftBtnClick();
  void EditorStartGame();
  Task<> LandCollectTaskReward(PropType type);

  Handle<Text> curLevelText;
  Handle<Button> startButton;
  Handle<Button> settingBtn;
  Handle<SceneObject> editorPlate;
  Handle<InputField> levelInputField;
  Handle<Button> editorStartButton;
  Handle<LobbyPlate> signPlate;
  Handle<PrizeDrawPlate> prizeDrawPlate;
  Handle<LobbyPlate> levelUpPlate;
  Handle<LobbyPlate> shopPlate;
  Handle<CollectTaskPlate> collectTaskPlate;
  Handle<CollectTaskRewardAnim> collectTaskRewardAnim;
  Handle<Button> signBtn;
  Handle<Button> prizeDrawBtn;
  Handle<Button> levelKeyBtn;
  Handle<Button> packGiftBtn;
  Handle<Button> recommendBtn;
  Handle<Button> addToMyAppBtn;
  Handle<Button> wxShareToGroupBtn;
  Handle<Button> firstChargeBtn;
  Handle<Button> todayGiftBtn;
  Handle<Button> piggyBankBtn;
  Handle<CommonMask> commonMask;
  Handle<SceneObject> panelMask;
  Task<> m_RewardLanding;
};

}  // namespace orvane
