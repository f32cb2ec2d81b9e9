/*
 * Keeps an upgrade level for each effect and uses it as a row index into that effect's table.
 * Creating a record and loading one go through the same pass, which gives each effect the entry
 * that GetLevel looks up.
 */
#include "playerdata/records/LocalLevelUpData.h"

#include "config/GlobalDataTable.h"
#include "playerdata/records/StoredStage.h"

namespace orvane {
namespace {

const MapTable<VaryBallLevelRow>& Upgrades(VaryBallType effect) {
  return GlobalDataTable::Tables()->UpgradesOf(effect);
}

}  // namespace

void LocalLevelUpData::InitDefaults() { BringIntoRange(); }

void LocalLevelUpData::BringIntoRange() {
  for (const EnumMember& member : EnumMembers<VaryBallType>()) {
    const VaryBallType effect{member.value};
    int& level = m_LevelUpDic[effect];
    if (effect != VaryBallType::None) StoredStage::BringIntoRange(level);
  }
}

int LocalLevelUpData::GetLevel(VaryBallType effect) const {
  const int level = m_LevelUpDic.At(effect);
  return effect == VaryBallType::None ? level : StoredStage::InUse(level, Upgrades(effect));
}

void LocalLevelUpData::LevelUp(VaryBallType effect) {
  const int next = GetLevel(effect) + 1;
  // With 5 rows the levels are 0 to 4, so at 4 the next would be 5 and nothing is stored.
  if (next < Upgrades(effect).Count()) Store(m_LevelUpDic[effect], next);
}

float LocalLevelUpData::GetVaryBallValue(VaryBallType effect) const {
  return Upgrades(effect).DataList().at(GetLevel(effect)).LevelData.Value;
}

}  // namespace orvane
