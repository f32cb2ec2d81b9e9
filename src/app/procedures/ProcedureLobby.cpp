#include "app/procedures/ProcedureLobby.h"

#include "app/Launch.h"
#include "battle/UserPropData.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/RedPoint.h"
#include "host/core/Console.h"
#include "host/engine/Application.h"
#include "host/input/Input.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/fly/PropFlyController.h"
#include "lobby/home/EntryPopUps.h"
#include "lobby/home/LobbyForm.h"
#include "lobby/keys/LevelKeys.h"
#include "platform/payment/DefaultMakeUpCallbackHandler.h"
#include "playerdata/awards/PassRewards.h"
#include "playerdata/records/LocalPiggyBankData.h"

namespace orvane {

namespace {

using Data = UserDataManager::Data;

constexpr float kFlightTime = 1;
constexpr float kFlightTimeStep = 0.15f;

LocalPiggyBankData& Bank() { return UserDataManager::LocalData<LocalPiggyBankData>(); }

void AnnounceBankCoins() { GameEntry::Event().Fire(OnPiggyBankCoinChangeEventArgs::Create()); }

// All of it before anything flies, so that quitting during the flights loses nothing.
void Book(const Awards& awards, int bankCoins) {
  for (const auto& [type, amount] : awards) {
    // The setter adds minutes of unlimited energy to those that are left.
    Data::SetPropCountByType(type,
                             amount + (type == PropType::UnLimitEnergy ? 0 : Data::GetPropCountByType(type)));
  }
  if (bankCoins > 0) Bank().SetCurCoinCount(Bank().CurCoinCount() + bankCoins);
}

}  // namespace

ORVANE_PROCEDURE(ProcedureLobby);

void ProcedureLobby::OnEnter() {
  ProcedureBase::OnEnter();
  Enter();
}

Task<> ProcedureLobby::Enter() {
  // Before the booking, so that keys just won count towards the new period. The task's period waits until
  // the stage that the last battle finished is paid.
  const LobbyVisit visit{m_IsFirstEnter, CollectTask::TimeLeft() <= TimeSpan::zero(),
                         LevelKeys::RestartIfExpired()};
  CollectTask::RestartIfExpired();
  UIComponent& ui = GameEntry::UI();
  ui.OpenUIForm<LobbyForm>(nullptr, UIGroup::Background);
  Awards awards = std::exchange(UserPropData::Get().PassLevelAwards, {});
  int bankCoins = std::exchange(UserPropData::Get().PiggyBankCoinCount, 0);
  // Stored with the pass, so granted here once even after a restart; taking it is in the grant's frame.
  if (std::optional<PassRewards::Pending> pending = PassRewards::Take()) {
    for (const auto& [type, amount] : pending->awards) awards[type] += amount;
    bankCoins += pending->piggyBankCoins;
  }
  Book(awards, bankCoins);

  co_await Until([&ui] { return ui.Manager().HasUIForm(TypeName<LobbyForm>()); });
  const Handle<LobbyForm> lobby = ui.GetUIForm<LobbyForm>();
  ProveContent();
  // Rewards that were waiting when the last screen closed.
  UserDataManager::Award::ShowWaitingAward();
  if (!awards.empty()) co_await FlyPassAwards(awards);
  if (bankCoins > 0) co_await PropFlyController::Ins()->LotsOfCoinToPiggyBankBtn({this, AnnounceBankCoins});
  while (CollectTask::IsStageFinished()) co_await lobby->GetCollectTaskReward();
  CollectTask::RestartIfExpired();

  QueueEntryPopUps(visit);
  ui.StartPopFirstStackForm();
  lobby->ClosePanelMask();
}

Task<> ProcedureLobby::FlyPassAwards(Awards awards) {
  const Handle<PropFlyController> flights = PropFlyController::Ins();
  float time = kFlightTime;
  for (const auto& [type, amount] : awards) {
    co_await flights->FlyAward(type, flights->StartPosition(), time += kFlightTimeStep);
    co_await NextPhysicsStep();
  }
  RedPointManager::Instance().SetRedPointActive(RedPointType::LevelKeyRedPoint);
}

void ProcedureLobby::OnUpdate(float, float) {
  if (!Application::IsDevelopment()) return;
  if (Input::WasKeyPressed("A")) TryFlights();
  if (Input::WasKeyPressed("M")) {
    Console::Info("[测试]触发六元礼包补单测试");
    DefaultMakeUpCallbackHandler::HandleMakeUpCallback("com.orvane.giftpack1_6", true);
  }
}

Task<> ProcedureLobby::TryFlights() {
  const Handle<PropFlyController> flights = PropFlyController::Ins();
  co_await flights->LotsOfCoinToCoinIcon();
  co_await flights->FlyToLevelKey(flights->StartPosition(), kFlightTime);
  co_await flights->LotsOfCoinToPiggyBankBtn();
  Bank().SetCurCoinCount(3000);
  AnnounceBankCoins();
}

void ProcedureLobby::OnLeave(bool isShutdown) {
  ProcedureBase::OnLeave(isShutdown);
  CancelTasks();
  m_IsFirstEnter = false;
  if (isShutdown) return;
  // The battle about to begin counts its balls for the period as it stands now.
  CollectTask::RestartIfExpired();
  GameEntry::UI().ClearStackWindows();
  UserDataManager::Award::HoldWaitingAwards(true);
  GameEntry::UI().CloseAllLoadedUIForms();
  UserDataManager::Award::HoldWaitingAwards(false);
}

}  // namespace orvane
