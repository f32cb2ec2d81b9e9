/*
 * Shows the current chest of the key ladder, with its awards, key progress and the time left in
 * the period. Opening the form draws it and starts a ticking routine, which draws it again when
 * the ladder restarts. The button claims the chest or sends the player to a level. What is shown
 * comes from the one record behind LevelKeys, so whatever changes that record here is followed by
 * Refresh.
 */
#include "lobby/keys/LevelKeyForm.h"

#include "config/GlobalDataTable.h"
#include "lobby/keys/LevelKeys.h"
#include "lobby/widgets/Countdown.h"
#include "lobby/widgets/Numbers.h"

namespace orvane {

class StartGameForm;

namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

ORVANE_COMPONENT(LevelKeyForm);

void LevelKeyForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("progressImage", progressImage);
  fields.Required("progressText", progressText);
  fields.Required("levelMaxObj", levelMaxObj);
  fields.Required("remainTimeText", remainTimeText);
  fields.Required("getAwardBtn", getAwardBtn);
  fields.Required("getObj", getObj);
  fields.Required("gotoObj", gotoObj);
  fields.Required("completeObj", completeObj);
  fields.Required("stageText", stageText);
  fields.Required("awardRoot", awardRoot);
}

void LevelKeyForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  getAwardBtn->onClick.Add(this, &LevelKeyForm::OnClickGetAwardBtn);
}

void LevelKeyForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  Refresh();
  UpdateRemainTime();
}

void LevelKeyForm::Refresh() {
  const LocalLevelKeyData& keys = LevelKeys::Record();
  const MapTable<LevelKey>& chests = *GlobalDataTable::Tables()->TbLevelKey;
  const bool isDone = keys.IsDone();
  const int need = keys.CurLevelNeedKeyCount();
  // Surplus keys are not shown: with 7 keys for a chest that needs 5, the count is 5. A finished
  // ladder counts as exactly met.
  const int count = isDone ? need : std::min(keys.TreasureChestKeyCount(), need);
  // CurLevel counts from zero, so level 0 of 10 chests reads 1/10.
  stageText->SetText(fmt::format("第 {}/{} 个宝箱", keys.CurLevel() + 1, chests.Count()));
  // The lookup is range-checked and throws past the last row, so CurLevel must stay a valid index
  // even when the ladder is done.
  awardRoot->Show(ToAwards(chests.DataList().at(keys.CurLevel()).Awards));
  progressText->SetText(isDone ? "已完成" : ProgressGlyphs(count, need));
  progressText->Node().SetActive(!isDone);
  levelMaxObj->SetActive(isDone);
  completeObj->SetActive(isDone);
  getObj->SetActive(!isDone && keys.CanGet());
  gotoObj->SetActive(!isDone && !keys.CanGet());
  Tween::KillAll(progressImage);
  // A finished ladder has no progress to play, so the bar is set full without a tween.
  if (isDone) return progressImage->SetFillAmount(1);
  Tween::Fill(progressImage, ShareOf(count, need), kFillSeconds);
}

Routine LevelKeyForm::UpdateRemainTime() {
  for (;;) {
    // Expiry is handled before the time is written, so the text gives the new period's time
    // instead of an overdue one.
    if (LevelKeys::RestartIfExpired()) Refresh();
    remainTimeText->SetText(Countdown::Words(LevelKeys::TimeLeft()));
    co_await Seconds(Countdown::kTickSeconds);
  }
}

void LevelKeyForm::OnClickGetAwardBtn() {
  // The record is read afresh at the click, because the ticking routine may have restarted the
  // ladder since the last draw.
  if (LevelKeys::Record().IsDone()) return;
  if (LevelKeys::Record().CanGet()) {
    LevelKeys::Record().GetAward();
    Refresh();
  } else {
    GameEntry::UI().OpenUIForm<StartGameForm>(false);
    Close();
  }
}

}  // namespace orvane
