/*
 * Runs the lobby screen: it wires the buttons, passes the form's lifecycle on to the plates and
 * keeps the timed offers current. Page buttons turn the strip through the LobbyMoveTarget on the
 * same node, while the others open forms or call the platform. GetCollectTaskReward pays a
 * finished stage and presents it; the flight that follows is kept in m_RewardLanding, and the next
 * call waits for it before it touches the same animation.
 */
#include "lobby/home/LobbyForm.h"

#include <charconv>

#include "framework/feedback/UIExtend.h"
#include "framework/values/StringUtil.h"
#include "host/engine/Application.h"
#include "lobby/collect/CollectAimIcon.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/collect/CollectTaskPlate.h"
#include "lobby/collect/CollectTaskRewardAnim.h"
#include "lobby/draw/PrizeDrawPlate.h"
#include "lobby/fly/PropFlyController.h"
#include "lobby/home/LobbyMoveTarget.h"
#include "lobby/packs/FirstChargeOpenArgs.h"
#include "lobby/shop/PackGiftBtn.h"
#include "lobby/widgets/Countdown.h"
#include "lobby/widgets/TimedOfferBtn.h"
#include "platform/channel/ChannelSDKManager.h"
#include "platform/wechat/WXSDK.h"

namespace orvane {

class AddToMyAppForm;
class FirstChargeForm;
class LevelKeyForm;
class PiggyBankForm;
class SettingForm;
class StartGameForm;
class TodayGiftForm;
class WXRecommendForm;

namespace {

constexpr std::string_view kWeChatChannel = "weixin";

// Takes the group first, so that a form without user data can leave the second argument out.
template <class Form>
void Open(std::string_view group, UserData userData = {}) {
  GameEntry::UI().OpenUIForm<Form>(userData, group);
}

void StartGame() { Open<StartGameForm>(UIGroup::Base, false); }
void OncLickSettingBtn() { Open<SettingForm>(UIGroup::Base); }
void OnClickLevelKeyBtn() { Open<LevelKeyForm>(UIGroup::Base); }
void OnClickPiggyBankBtn() { Open<PiggyBankForm>(UIGroup::PopUp); }
void WXRecommend() { Open<WXRecommendForm>(UIGroup::PopUp); }
void WXAddToMyApp() { Open<AddToMyAppForm>(UIGroup::PopUp); }
void WXShareToGroup() { WXSDK::Instance().Share(); }

void OnClickFirstChargeBtnBtn() {
  Open<FirstChargeForm>(UIGroup::PopUp, FirstChargeOpenArgs{false, GiftPackLimitType::OnlyOne});
}

void OnClickTodayGiftBtnBtn() {
  Open<TodayGiftForm>(UIGroup::PopUp, FirstChargeOpenArgs{false, GiftPackLimitType::EveryDay});
}

}  // namespace

ORVANE_COMPONENT(LobbyForm);

void LobbyForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("curLevelText", curLevelText);
  fields.Required("startButton", startButton);
  fields.Required("settingBtn", settingBtn);
  fields.Required("editorPlate", editorPlate);
  fields.Required("levelInputField", levelInputField);
  fields.Required("editorStartButton", editorStartButton);
  fields.Required("signPlate", signPlate);
  fields.Required("prizeDrawPlate", prizeDrawPlate);
  fields.Required("levelUpPlate", levelUpPlate);
  fields.Required("shopPlate", shopPlate);
  fields.Required("collectTaskPlate", collectTaskPlate);
  fields.Required("collectTaskRewardAnim", collectTaskRewardAnim);
  fields.Required("signBtn", signBtn);
  fields.Required("prizeDrawBtn", prizeDrawBtn);
  fields.Required("levelKeyBtn", levelKeyBtn);
  fields.Required("packGiftBtn", packGiftBtn);
  fields.Required("recommendBtn", recommendBtn);
  fields.Required("addToMyAppBtn", addToMyAppBtn);
  fields.Required("wxShareToGroupBtn", wxShareToGroupBtn);
  fields.Required("firstChargeBtn", firstChargeBtn);
  fields.Required("todayGiftBtn", todayGiftBtn);
  fields.Required("piggyBankBtn", piggyBankBtn);
  fields.Required("commonMask", commonMask);
  fields.Required("panelMask", panelMask);
}

// The lifecycle methods loop over this list, so a plate left out of it would miss OnInit, OnOpen
// and OnClose alike.
std::vector<LobbyPlate*> LobbyForm::Plates() const {
  return {signPlate, prizeDrawPlate, levelUpPlate, shopPlate, collectTaskPlate};
}

// The page turner asks this before it acts on a tab click or accepts a drag, which keeps the
// draw's page in place until the draw ends.
bool LobbyForm::CanMove() const { return !prizeDrawPlate->IsDrawing(); }

void LobbyForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  for (LobbyPlate* plate : Plates()) plate->OnInit(userData);
  WireButtons();
}

void LobbyForm::WireButtons() {
  signBtn->onClick.Add(this, &LobbyForm::OnClickSignBtnBtn);
  prizeDrawBtn->onClick.Add(this, &LobbyForm::OnClickPrizeDrawBtnBtn);
  startButton->onClick.Add(this, StartGame);
  editorStartButton->onClick.Add(this, &LobbyForm::EditorStartGame);
  settingBtn->onClick.Add(this, OncLickSettingBtn);
  levelKeyBtn->onClick.Add(this, OnClickLevelKeyBtn);
  packGiftBtn->onClick.Add(this, &LobbyForm::OnPackGiftBtnClick);
  recommendBtn->onClick.Add(this, WXRecommend);
  addToMyAppBtn->onClick.Add(this, WXAddToMyApp);
  wxShareToGroupBtn->onClick.Add(this, WXShareToGroup);
  firstChargeBtn->onClick.Add(this, OnClickFirstChargeBtnBtn);
  todayGiftBtn->onClick.Add(this, OnClickTodayGiftBtnBtn);
  piggyBankBtn->onClick.Add(this, OnClickPiggyBankBtn);
}

// If the page is already the current one, the turner sets the strip in place at once instead of
// sliding it.
void LobbyForm::TurnTo(int page) { Node().Get<LobbyMoveTarget>()->TurnSelect(page); }
void LobbyForm::OnClickSignBtnBtn() { TurnTo(LobbyPage::kSign); }
void LobbyForm::OnClickPrizeDrawBtnBtn() { TurnTo(LobbyPage::kPrizeDraw); }
void LobbyForm::OnPackGiftBtnClick() { TurnTo(LobbyPage::kShop); }

void LobbyForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // While this mask is up the page turner also refuses drags, so the player cannot swipe away
  // before the lobby procedure lifts it.
  panelMask->SetActive(true);
  // The rewards are about to fly to the home page's buttons.
  TurnTo(LobbyPage::kHome);
  for (LobbyPlate* plate : Plates()) plate->OnOpen(userData);
  for (TimedOfferBtn* offer : Node().GetAllInChildren<TimedOfferBtn>()) offer->Show();
  FollowOffers();
  // These three buttons lead to WeChat features, so they are hidden on other channels.
  const bool isOnWeChat = ChannelSDKManager::Instance()->GetChannelName() == kWeChatChannel;
  for (const Button* button : {recommendBtn, addToMyAppBtn, wxShareToGroupBtn})
    button->Node().SetActive(isOnWeChat);
  editorPlate->SetActive(Application::IsEditor());
  // Levels are stored from zero and displayed from one: a stored 0 reads as 1.
  curLevelText->SetText(StringUtil::DigitToString(UserDataManager::Data::UserCurLevel() + 1));
}

// A window may open while the lobby shows; a button counts its own window down to the end.
Routine LobbyForm::FollowOffers() {
  for (;;) {
    // The wait comes first because OnOpen has just shown the offers itself.
    co_await Seconds(Countdown::kTickSeconds);
    for (TimedOfferBtn* offer : Node().GetAllInChildren<TimedOfferBtn>()) offer->Follow();
    packGiftBtn->Node().Get<PackGiftBtn>()->OnShow();
  }
}

void LobbyForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  for (LobbyPlate* plate : Plates()) plate->OnClose(userData);
}

void LobbyForm::EditorStartGame() {
  const std::string& text = levelInputField->GetText();
  if (text.empty()) return;
  int level = 0;
  // The whole text must be a number in the table. For "12a" the parse stops at the "a", so `end`
  // falls short of the text's end; a number too big for an int sets `error`; and a level without a
  // row fails the lookup. Each case shows the tip and leaves the stored level as it was.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  const auto& levels = *GlobalDataTable::Tables()->TbLevelsData;
  if (error != std::errc() || end != text.data() + text.size() || !levels.GetOrDefault(level)) {
    return UIExtend::ShowTips(fmt::format("请输入 0 到 {} 的关卡编号", levels.Count() - 1));
  }
  // The field takes the stored, zero-based number, so typing 4 puts 5 on the label. The level is
  // stored before the start form opens.
  UserDataManager::Data::SetUserCurLevel(level);
  curLevelText->SetText(StringUtil::DigitToString(level + 1));
  StartGame();
}

Task<> LobbyForm::GetCollectTaskReward() {
  // The previous reward may still be flying to its bar, and both would use the one animation
  // object.
  co_await m_RewardLanding.Ended();
  // The stage is paid before anything is shown, so the presentation that follows is only for the
  // eye. A null means that no stage was finished, and the call ends without a mask.
  const CollectTaskData* stage = CollectTask::PayFinishedStage();
  if (!stage) co_return;
  collectTaskPlate->ShowFinished(*stage);
  // The icon moves from where it stands to the form's own position, and the mask comes up only
  // after it has arrived.
  co_await collectTaskRewardAnim->NewMoveParabola(collectTaskRewardAnim->Node().Position(),
                                                  Node().Position());
  collectTaskRewardAnim->Node().Get<CollectAimIcon>()->SetActive(true);
  commonMask->Node().SetActive(true);
  // The callback starts the flight to the bar and does not wait for it. Keeping the task in the
  // member lets a later call await its end. `stage` is captured as a pointer, so the row it points
  // to must outlive the wait for the player.
  commonMask->OnShow({this, [this, stage] { m_RewardLanding = LandCollectTaskReward(stage->Award.Type); }});
  // This waits for the mask to be hidden, not for the landing, so the caller can go on while the
  // icon is still in the air.
  co_await Until([this] { return !commonMask->Node().IsActiveSelf(); });
}

Task<> LobbyForm::LandCollectTaskReward(PropType type) {
  SceneObject& icon = collectTaskRewardAnim->Node();
  icon.Get<CollectAimIcon>()->SetActive(false);
  // Energy goes to the energy bar and other types to the coin bar.
  co_await collectTaskRewardAnim->FlyToEnd(icon.Position(), PropFlyController::Ins()->BarPosition(type),
                                           type);
  // Refreshed after the flight, so the plate keeps showing the finished stage until the reward has
  // landed.
  collectTaskPlate->RefreshProgress();
}

}  // namespace orvane
