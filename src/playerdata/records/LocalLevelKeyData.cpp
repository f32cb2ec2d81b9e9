/*
 * Opens chests in table order, paying for each with the keys gathered so far. The stage is read
 * through CurLevel, which fits the stored number to the table, and it picks both the key price and
 * the reward. When the period runs out, stage and keys go back to zero.
 */
#include "playerdata/records/LocalLevelKeyData.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/log/Log.h"
#include "playerdata/records/StoredStage.h"

namespace orvane {
namespace {

const MapTable<LevelKey>& Chests() { return *GlobalDataTable::Tables()->TbLevelKey; }

}  // namespace

void LocalLevelKeyData::BringIntoRange() { StoredStage::BringIntoRange(m_CurLevel); }

int LocalLevelKeyData::CurLevel() const { return StoredStage::InUse(m_CurLevel, Chests()); }

int LocalLevelKeyData::CurLevelNeedKeyCount() const {
  return Chests().DataList().at(CurLevel()).NeedKeyCount;
}

void LocalLevelKeyData::GetAward() {
  if (!CanGet()) return Log::Error("没有足够的钥匙");
  // Built first: a faulty row must not cost the keys.
  const int stage = CurLevel();
  Awards awards = ToAwards(Chests().DataList().at(stage).Awards);
  // Runs before the stage moves on, since the price is looked up by the current stage.
  m_TreasureChestKeyCount -= CurLevelNeedKeyCount();
  // With 5 chests, stage 3 moves on to 4, while opening stage 4 sets the flag and leaves the stage
  // there.
  if (stage + 1 == Chests().Count()) {
    m_IsDone = true;
  } else {
    m_CurLevel = stage + 1;
  }
  UserDataManager::Award::GetAward(std::move(awards), false);
  GameEntry::Event().Fire(OnPropAmountChangeEventArgs::Create(PropType::TreasureChestKey));
  Write();
}

bool LocalLevelKeyData::HandleCollectTaskExpired() {
  const std::chrono::hours period(GlobalDataTable::Numbers().LevelKeyUpdateTime);
  if (DateTime::Now() < m_CurTaskStartTime + period) return false;
  m_CurLevel = m_TreasureChestKeyCount = 0;
  m_IsDone = false;
  // This setter's write also saves the fields reset above.
  SetCurTaskStartTime(DateTime::Now());
  return true;
}

}  // namespace orvane
