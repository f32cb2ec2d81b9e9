/*
 * Keeps the lobby button's key count and bar in step with the saved key record. Enabling it
 * subscribes to prop changes and draws at once, since changes made while it was disabled went
 * unheard. After that, key events redraw it through ShowProgress.
 */
#include "lobby/keys/LevelKeyBtn.h"

#include "framework/GameEntry.h"
#include "framework/feedback/RedPoint.h"
#include "lobby/keys/LevelKeys.h"
#include "lobby/widgets/Numbers.h"

namespace orvane {

namespace {

constexpr float kFillSeconds = 0.3f;

}  // namespace

ORVANE_COMPONENT(LevelKeyBtn);

void LevelKeyBtn::DeclareFields(Fields& fields) {
  fields.Required("progressText", progressText);
  fields.Required("progressImage", progressImage);
}

void LevelKeyBtn::OnEnable() {
  GameEntry::Event().Subscribe(this, &LevelKeyBtn::OnPropAmountChange);
  ShowProgress();
}

void LevelKeyBtn::OnDisable() {
  // Disabling can also happen once the entry is no longer initialized, when its event service must
  // not be reached.
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

void LevelKeyBtn::OnPropAmountChange(const OnPropAmountChangeEventArgs& e) {
  // Changes of other props leave the count as it is, so they cost no redraw.
  if (e.PropType != PropType::TreasureChestKey) return;
  ShowProgress();
  RedPointManager::Instance().SetRedPointActive(RedPointType::LevelKeyRedPoint);
}

void LevelKeyBtn::ShowProgress() {
  const LocalLevelKeyData& keys = LevelKeys::Record();
  const int count = keys.TreasureChestKeyCount(), need = keys.CurLevelNeedKeyCount();
  progressText->SetText(keys.IsDone() ? "已完成" : ProgressGlyphs(count, need));
  // Stops a fill still running from an earlier change, so that two tweens don't drive the same
  // bar.
  Tween::KillAll(progressImage);
  Tween::Fill(progressImage, keys.IsDone() ? 1 : ShareOf(count, need), kFillSeconds);
}

}  // namespace orvane
