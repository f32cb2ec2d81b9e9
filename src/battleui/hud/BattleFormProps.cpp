#include "battle/controller/GameController.h"
#include "battle/emitter/Emitter.h"
#include "battleui/guide/GuideFormArgs.h"
#include "battleui/hud/BattleForm.h"
#include "battleui/hud/FrostEffect.h"
#include "battleui/hud/GameBtn.h"
#include "battleui/pause/BuyPropForm.h"
#include "config/GlobalDataTable.h"
#include "framework/feedback/UIExtend.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

class GuideForm;

namespace {

using Data = UserDataManager::Data;

constexpr float kGuideHoleRadius = 80;

void OfferToBuy(GameBtn& button) {
  const auto resume = [&button] {
    GameController::Ins()->StopPause();
    button.Refresh();
  };
  GameController::Ins()->Pause();
  GameEntry::UI().OpenUIForm<BuyPropForm>(BuyPropFormArgs{button.Prop(), {&button, resume}});
}

void Charge(GameBtn& button) {
  if (!button.IsUnLimit())
    Data::SetPropCountByType(button.Prop(), Data::GetPropCountByType(button.Prop()) - 1);
  button.Refresh();
}

}  // namespace

// Whether the prop is to be used now. If so, its button is off until the caller switches it on again.
bool BattleForm::BeginPropUse(GameBtn& button, GuideType guide) {
  // A prop's tutorial runs in the paused state.
  const GameState state = GameController::Ins()->State();
  const bool takesProps = IsPlaying(state) || state == GameState::Pause;
  if (!button.IsUnLock() || !takesProps) return false;
  if (button.IsUnLimit()) {
    GameEntry::Event().Fire(PropGuideEventArgs::Create(guide));
  } else if (Data::GetPropCountByType(button.Prop()) <= 0) {
    OfferToBuy(button);
    return false;
  }
  button.SetInteractable(false);
  return true;
}

Task<> BattleForm::OnClickIceBtn() {
  GameController& controller = *GameController::Ins();
  if (controller.State() == GameState::Ice || !BeginPropUse(*iceBtn, GuideType::Ice)) co_return;
  const float seconds = GlobalDataTable::Numbers().IceData.TriggerTime;
  Charge(*iceBtn);
  iceAnimObj->Play(seconds);
  controller.StartIce();
  SoundExtension::PlaySound(SoundType::Item_freeze);
  co_await Seconds(seconds);
  iceBtn->SetInteractable(true);
}

Task<> BattleForm::OnClickMeteoriteBtn() {
  if (!BeginPropUse(*meteoriteBtn, GuideType::Meteorite)) co_return;
  // Paid for with the first meteorite, since that one may already end the level.
  const Task<bool> shower = GameController::Ins()->Meteorite();
  if (!shower.IsDone() || shower.Result()) Charge(*meteoriteBtn);
  co_await shower.Ended();
  meteoriteBtn->SetInteractable(true);
}

void BattleForm::OnClickLaserBtn() {
  if (!laserBtn->IsUnLock()) return;
  // A revive may have armed one already.
  if (!m_Emitter->CanUseLaser() || m_Emitter->IsLaser()) return UIExtend::ShowTips("当前状态无法使用此道具");
  if (!BeginPropUse(*laserBtn, GuideType::Laser)) return;
  Charge(*laserBtn);
  m_Emitter->SetLaser();
}

void BattleForm::OnClickBombBtn() { m_Emitter->BombPre(); }

void BattleForm::OnIceOver() { iceAnimObj->Stop(); }

void BattleForm::OnLaserComplete() { laserBtn->SetInteractable(true); }

void BattleForm::OnGuide(const GuideEventArgs& e) {
  GameBtn* button = nullptr;
  switch (e.GuideType) {
    // With a bomb armed the press would be refused, and the tutorial could never end.
    case GuideType::Laser: button = m_Emitter->CanUseLaser() ? laserBtn : nullptr; break;
    case GuideType::Meteorite: button = meteoriteBtn; break;
    case GuideType::Ice: button = iceBtn; break;
    case GuideType::None: break;
  }
  // The same holds for a prop that the player has been quick enough to use already.
  if (!button || !button->Interactable()) return;

  UIComponent& ui = GameEntry::UI();
  if (ui.IsFormOpen<GuideForm>()) ui.CloseUIForm<GuideForm>();
  SceneObject* target = &button->Node();
  ui.OpenUIForm<GuideForm>(GuideFormArgs{e.GuideType, target, target, kGuideHoleRadius}, UIGroup::TopMost);
}

}  // namespace orvane
