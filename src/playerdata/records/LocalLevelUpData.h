#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

// The upgrade level of each vary-ball effect.
class LocalLevelUpData : public LocalData<LocalLevelUpData> {
 public:
  void InitDefaults();
  void BringIntoRange();

  const OrderedMap<VaryBallType, int>& LevelUpDic() const { return m_LevelUpDic; }
  // Within the mounted rows.
  int GetLevel(VaryBallType effect) const;
  // Does nothing at the highest level.
  void LevelUp(VaryBallType effect);
  // The effect's seconds, or the bomb's radius, at the player's level.
  float GetVaryBallValue(VaryBallType effect) const;

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalLevelUpData");
  static void DescribeFields(auto&& field) { field("m_LevelUpDic", &LocalLevelUpData::m_LevelUpDic); }

 private:
  OrderedMap<VaryBallType, int> m_LevelUpDic;  // Holds every VaryBallType.
};

}  // namespace orvane
