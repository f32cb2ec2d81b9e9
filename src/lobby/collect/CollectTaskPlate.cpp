/*
 * Shows the current collection stage on a lobby plate and keeps its remaining time ticking while
 * the plate is open. Drawing goes through ShowStage, which takes the count apart from the stage so
 * that a stage already paid can still be drawn as full; ShowDone then overrides it when the task
 * is over. The clock also restarts an expired task and redraws the plate if that happened.
 */
#include "lobby/collect/CollectTaskPlate.h"

#include "battle/BattleRes.h"
#include "framework/GameEntry.h"
#include "lobby/collect/CollectAimIcon.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/widgets/Countdown.h"
#include "lobby/widgets/Numbers.h"
#include "lobby/widgets/Pictures.h"

namespace orvane {

class CollectTaskForm;

namespace {

using CollectTask::Record;

constexpr float kFillSeconds = 0.5f;
constexpr float kDrainSeconds = 0.3f;

std::string_view UnitOf(PropType type) {
  return type == PropType::Coin ? "枚" : type == PropType::UnLimitEnergy ? "min" : "个";
}

}  // namespace

ORVANE_COMPONENT(CollectTaskPlate);

void CollectTaskPlate::DeclareFields(Fields& fields) {
  fields.Required("targetBallImage", targetBallImage);
  fields.Required("rewardIconImage", rewardIconImage);
  fields.Required("progressImage", progressImage);
  fields.Required("remainTimeText", remainTimeText);
  fields.Required("collectCountText", collectCountText);
  fields.Required("collectTaskBtn", collectTaskBtn);
}

void CollectTaskPlate::OnInit(const UserData&) {
  collectTaskBtn->onClick.Add(this, &CollectTaskPlate::OnClickCollectTaskBtn);
}

void CollectTaskPlate::OnOpen(const UserData&) {
  // Opening again without a close in between must not leave two clocks running.
  m_Clock.Cancel();
  m_Clock = UpdateRemainTime();
  Refresh(Record().CurLevel());
}

void CollectTaskPlate::OnClose(const UserData&) { m_Clock.Cancel(); }

void CollectTaskPlate::OnClickCollectTaskBtn() {
  GameEntry::UI().OpenUIForm<CollectTaskForm>(nullptr, UIGroup::PopUp);
}

void CollectTaskPlate::Refresh(int curId) {
  ShowStage(CollectTask::Stages().Get(curId), Record().CurCollectCount());
  // Comes after ShowStage, which switches the reward icon on and writes a count that ShowDone has
  // to replace.
  if (Record().IsDone()) ShowDone();
}

// By this time the record may already stand at the next stage, so the stage's own target serves as
// the count, for example 30 of 30.
void CollectTaskPlate::ShowFinished(const CollectTaskData& stage) { ShowStage(stage, stage.CollectCount); }

void CollectTaskPlate::RefreshProgress() {
  Refresh(Record().CurLevel());
  if (Record().IsDone()) return;
  // Refresh has just started a fill towards the new share. It is dropped so that the bar first
  // drains to 0 and then fills.
  Tween::KillAll(progressImage);
  Tween::Fill(progressImage, 0, kDrainSeconds).OnComplete(this, [this] {
    // Read when the drain ends, so the bar fills to the share that holds at that moment.
    FillTo(ShareOf(Record().CurCollectCount(), Record().MaxCount()));
  });
}

void CollectTaskPlate::ShowStage(const CollectTaskData& stage, int count) {
  rewardIconImage->Node().SetActive(true);
  ShowPropIcon(rewardIconImage, stage.Award.Type);
  CollectAimIcon& amount = *rewardIconImage->Node().Get<CollectAimIcon>();
  amount.SetText(fmt::format("{}{}", stage.Award.Amount, UnitOf(stage.Award.Type)));
  amount.SetActive(false);
  targetBallImage->SetSprite(BattleRes::GetBallSprite(stage.TargetType));
  collectCountText->SetText(ProgressGlyphs(count, stage.CollectCount));
  FillTo(ShareOf(count, stage.CollectCount));
}

void CollectTaskPlate::ShowDone() {
  rewardIconImage->Node().SetActive(false);
  collectCountText->SetText("收集完成");
  FillTo(1);
}

void CollectTaskPlate::FillTo(float share) {
  // Two running tweens would pull the bar towards different shares.
  Tween::KillAll(progressImage);
  Tween::Fill(progressImage, share, kFillSeconds);
}

Routine CollectTaskPlate::UpdateRemainTime() {
  for (;;) {
    if (CollectTask::RestartIfExpired()) Refresh(Record().CurLevel());
    remainTimeText->SetText(Countdown::Words(CollectTask::TimeLeft()));
    co_await Seconds(Countdown::kTickSeconds);
  }
}

}  // namespace orvane
