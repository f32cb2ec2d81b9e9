/*
 * Runs the offer after a lost level, from its price to the revive or the surrender. OnOpen takes
 * the offer's number from the controller, and the price and bonus follow from it. The close button
 * walks m_Plate through the plates that NextPlate picks, and GiveUp runs when none is left; the
 * revive buttons all lead to Revive. The free revive and the showings of the task plate are kept
 * in a record that outlasts the battle.
 */
#include "battleui/revive/ReviveForm.h"

#include "battle/controller/GameController.h"
#include "battleui/LevelFlow.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/UIExtend.h"
#include "framework/values/StringUtil.h"
#include "platform/adverts/ADSDK.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalReviveData.h"

namespace orvane {

class ShopForm;
class StartGameForm;

namespace {

using Data = UserDataManager::Data;

// By offer; the last holds for all later ones.
constexpr std::array kPrices{800, 1800, 2800};
// Over all battles.
constexpr int kMostTaskPlateShowings = 5;

LocalReviveData& Record() { return UserDataManager::LocalData<LocalReviveData>(); }

}  // namespace

ORVANE_COMPONENT(ReviveForm);

void ReviveForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("adReviveBtn", adReviveBtn);
  fields.Required("coinReviveBtn", coinReviveBtn);
  fields.Required("freeReviveBtn", freeReviveBtn);
  fields.Required("coinReviveText", coinReviveText);
  fields.Required("first", first);
  fields.Required("second", second);
  fields.Required("third", third);
  fields.Required("third2", third2);
  fields.Required("closeBtn", closeBtn);
}

void ReviveForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  adReviveBtn->onClick.Add(this, &ReviveForm::OnClickAdReviveBtn);
  coinReviveBtn->onClick.Add(this, &ReviveForm::OnClickCoinReviveBtn);
  freeReviveBtn->onClick.Add(this, &ReviveForm::OnClickFreeReviveBtn);
  closeBtn->onClick.Add(this, &ReviveForm::OnClickCloseBtn);
}

void ReviveForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  GameController& controller = GameController::Running();
  // The controller counts offers, not revives taken. The third offer of a battle gets 2 here,
  // hence 2800 coins; the fifth gets 4, which the clamp below brings back to the same last price.
  m_CurGameReviveTimes = controller.ReviveTimes++;
  m_CoinAmount = kPrices[std::min<size_t>(m_CurGameReviveTimes, kPrices.size() - 1)];
  coinReviveText->SetText(StringUtil::DigitToString(m_CoinAmount));

  first->Init(GetCurRevivePropType());
  second->Init(controller.CollectTaskBallCount);
  third->Init({});
  third2->Init({});
  m_Plate = first;
  first->Appear();
  ShowReviveButton();
  closeBtn->SetInteractable(true);
}

// Number 0 gives nothing, 1 a bomb, 2 a laser or, while that is locked, a bomb; from 3 on there is
// nothing again. A locked bomb gives None. The number is the one OnOpen sets, so call this only
// after that.
PropType ReviveForm::GetCurRevivePropType() const {
  if (m_CurGameReviveTimes == 2 && Data::IsPropUnLock(PropType::Laser)) return PropType::Laser;
  const bool earnsBonus = m_CurGameReviveTimes == 1 || m_CurGameReviveTimes == 2;
  return earnsBonus && Data::IsPropUnLock(PropType::Bomb) ? PropType::Bomb : PropType::None;
}

// Exactly one button shows. An unused free revive comes before the others on every plate; after
// that coins are asked until the last plate, which offers an advert.
void ReviveForm::ShowReviveButton() {
  const Button* offered = !Record().IsUsedFreeRevive() ? freeReviveBtn
                          : m_Plate == third2          ? adReviveBtn
                                                       : coinReviveBtn;
  for (Button* button : {freeReviveBtn, adReviveBtn, coinReviveBtn})
    button->Node().SetActive(button == offered);
}

void ReviveForm::OnClickAdReviveBtn() {
  ADSDK::Ins()->ShowAD(WhileOpen(*this, [this] { Revive(); }));
}

void ReviveForm::OnClickCoinReviveBtn() {
  if (Data::UserCoin() < m_CoinAmount) {
    const auto openShop = [] { GameEntry::UI().OpenUIForm<ShopForm>({}, UIGroup::PopUp); };
    return UIExtend::ShowTips("金币不足", WhileOpen(*this, openShop));
  }
  Data::SetUserCoin(Data::UserCoin() - m_CoinAmount);
  Revive();
}

void ReviveForm::OnClickFreeReviveBtn() {
  Record().SetIsUsedFreeRevive(true);
  Revive();
}

void ReviveForm::Revive() {
  ReportStage("start");
  GameController::Ins()->Revive();
  // The bonus still belongs to this offer, as m_CurGameReviveTimes changes only at the next
  // opening.
  GameEntry::Event().Fire(EmitterPrePropEventArgs::Create(GetCurRevivePropType()));
  Close();
}

Routine ReviveForm::OnClickCloseBtn() {
  ReviveDesPlate* next = NextPlate();
  // Not awaited, so the old plate leaves while the next comes in. The last plate stays in place as
  // the form closes.
  if (m_Plate != third2) m_Plate->Disappear();
  if (!next) co_return GiveUp();

  // Held until the next plate is in, so a second click cannot skip ahead during the slide.
  closeBtn->SetInteractable(false);
  m_Plate = next;
  co_await next->Appear();
  if (m_Plate == third) Record().SetReviveTimes(Record().ReviveTimes() + 1);
  ShowReviveButton();
  closeBtn->SetInteractable(true);
}

// Null when there is nothing more to say.
ReviveDesPlate* ReviveForm::NextPlate() const {
  // With 3 balls at stake the way is first, second, third, third2, then null; after 5 showings
  // third is left out. With no balls the first close already gives up.
  if (m_Plate == first) return GameController::Ins()->CollectTaskBallCount != 0 ? second : nullptr;
  if (m_Plate == second && Record().ReviveTimes() < kMostTaskPlateShowings) return third;
  return m_Plate != third2 ? third2 : nullptr;
}

void ReviveForm::GiveUp() {
  ReportStage("fail");
  GameEntry::UI().OpenUIForm<StartGameForm>(true);
  Close();
}

}  // namespace orvane
