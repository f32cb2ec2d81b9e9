#include "playerdata/records/LocalLevelUpData.h"

#include "config/GlobalDataTable.h"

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
    if (effect != VaryBallType::None) level = Upgrades(effect).ClampPosition(level);
  }
}

void LocalLevelUpData::LevelUp(VaryBallType effect) {
  Store(m_LevelUpDic[effect], Upgrades(effect).ClampPosition(GetLevel(effect) + 1));
}

float LocalLevelUpData::GetVaryBallValue(VaryBallType effect) const {
  return Upgrades(effect).DataList().at(GetLevel(effect)).LevelData.Value;
}

}  // namespace orvane
