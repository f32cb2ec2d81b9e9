/*
 * Runs the start screen and the chain behind its start button. Consent comes first, then the
 * channel's initialisation, a real-name form on one channel, and the login, after which a
 * procedure change is fired and the form closes. The steps are joined by callbacks, and a wait
 * overlay covers the gaps between them. A failed step ends the overlay and leaves the form open
 * for another try.
 */
#include "platform/start/LoadingForm.h"

#include "framework/GameEntry.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/UIExtend.h"
#include "host/content/Fields.h"
#include "host/engine/Application.h"
#include "platform/channel/ChannelSDKManager.h"
#include "platform/payment/DefaultMakeUpCallbackHandler.h"
#include "platform/start/LegalTextForm.h"
#include "platform/start/RealNameForm.h"
#include "playerdata/records/LocalRealNameData.h"
#include "playerdata/records/LocalUserPrivacyData.h"

namespace orvane {

class AgeTipForm;
class ProcedureEdit;
class ProcedureLoadUserData;
class UserAgreementForm;
class WaitForm;

namespace {

ChannelSDKManager& Channel() { return *ChannelSDKManager::Instance(); }
LocalUserPrivacyData& Consent() { return UserDataManager::LocalData<LocalUserPrivacyData>(); }

// The overlay may already be gone, as when the login follows the real-name form, so it is closed
// only if open.
void EndWait() {
  if (GameEntry::UI().IsFormOpen<WaitForm>()) GameEntry::UI().CloseUIForm<WaitForm>();
}

}  // namespace

ORVANE_COMPONENT(LoadingForm);

void LoadingForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("startButton", startButton);
  fields.Required("editButton", editButton);
  fields.Required("isAgreeObj", isAgreeObj);
  fields.Required("agreeBtn", agreeBtn);
  fields.Required("privacyBtn", privacyBtn);
  fields.Required("userBtn", userBtn);
  fields.Required("ageTipBtn", ageTipBtn);
  fields.Required("gameInfoText", gameInfoText);
  fields.Required("gameInfo", gameInfo);
  fields.Required("harmonyGameInfo", harmonyGameInfo);
  fields.Required("privacyPlate", privacyPlate);
  fields.Required("oppoTipObj", oppoTipObj);
}

void LoadingForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  startButton->onClick.Add(this, &LoadingForm::OnStartButtonClick);
  editButton->onClick.Add(this, [this] { LeaveFor(TypeName<ProcedureEdit>()); });
  agreeBtn->onClick.Add(this, &LoadingForm::OnClickAgreeBtn);
  privacyBtn->onClick.Add(this, [] { LegalTextForm::Show(LegalText::PrivacyPolicy); });
  userBtn->onClick.Add(this, [] { LegalTextForm::Show(LegalText::UserServices); });
  ageTipBtn->onClick.Add(this, [] { GameEntry::UI().OpenUIForm<AgeTipForm>(nullptr, UIGroup::PopUp); });

  // Unowned, since orders are pushed long after this screen has gone.
  Channel().SetMakeUpCallBack(Callback<std::string>::Unowned(DefaultMakeUpCallbackHandler::OnOrderPushed));
  // This picks the chain up again where OnChannelReady leaves it for the real-name form.
  RealNameForm::SetOnRealNameSuccessCallback({this, &LoadingForm::PerformLogin});

  oppoTipObj->SetActive(Channel().GetChannelName() == "oppo");
  gameInfoText->SetText(Channel().GetChannelName() == "harmony" ? harmonyGameInfo : gameInfo);
}

void LoadingForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  editButton->Node().SetActive(Application::IsEditor());
  privacyPlate->SetActive(Channel().GetChannelName() != "weixin");
  RefreshTick();
}

// Read from the record each time, since UserAgreementForm changes the consent while this form lies
// beneath it.
void LoadingForm::RefreshTick() { isAgreeObj->SetActive(Consent().IsAgree()); }

void LoadingForm::OnClickAgreeBtn() {
  Consent().SetIsAgree(!Consent().IsAgree());
  RefreshTick();
}

void LoadingForm::OnStartButtonClick() {
  // Agreeing in that form only stores the consent; the player presses start again to go on.
  if (!Consent().IsAgree()) return GameEntry::UI().OpenUIForm<UserAgreementForm>();
  GameEntry::UI().OpenUIForm<WaitForm>(nullptr, UIGroup::TopMost);
  Channel().InitSDK({this, &LoadingForm::OnChannelReady});
}

void LoadingForm::OnChannelReady(bool isReady) {
  // The channel keeps its actions, and a repeated answer must not start the game a second time.
  if (!Available() || IsClosing()) return;
  if (!isReady) {
    EndWait();
    UIExtend::ShowTips("SDK初始化失败，请稍后重试");
  } else if (Channel().GetChannelName() == "guanbao" &&
             !UserDataManager::LocalData<LocalRealNameData>().IsRealName()) {
    // The overlay sits in the topmost group and would cover the real-name form, which opens among
    // the popups.
    EndWait();
    GameEntry::UI().OpenUIForm<RealNameForm>(nullptr, UIGroup::PopUp);
  } else {
    // The overlay stays open through the login, and OnLoginAnswer ends it.
    PerformLogin();
  }
}

void LoadingForm::PerformLogin() {
  // The editor has no login to wait for and takes the success path at once.
  if (Application::IsEditor()) return OnLoginAnswer(true);
  Channel().Login({this, &LoadingForm::OnLoginAnswer});
}

void LoadingForm::OnLoginAnswer(bool isLoggedIn) {
  // After a successful login the form is closing, so a repeated answer stops here and fires no
  // second procedure change.
  if (!Available() || IsClosing()) return;
  EndWait();
  isLoggedIn ? LeaveFor(TypeName<ProcedureLoadUserData>()) : UIExtend::ShowTips("登录失败，请稍后重试");
}

// Shared by the login and the editor button, so both ways out fire the change and close the form.
void LoadingForm::LeaveFor(std::string_view procedure) {
  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(procedure));
  Close();
}

}  // namespace orvane
