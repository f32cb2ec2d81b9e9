#pragma once

#include <vector>

#include "config/Enums.h"
#include "host/core/OrderedMap.h"

namespace orvane {

struct GiftPackData;

// The unit of every reward, in the order it is shown. The amount of UnLimitEnergy is minutes.
using Awards = OrderedMap<PropType, int>;

// From table entries that have a `Type` and an `Amount`; throws when a type is repeated.
template <class Entry>
Awards ToAwards(const std::vector<Entry>& entries) {
  Awards awards;
  for (const Entry& entry : entries) awards.Add(entry.Type, entry.Amount);
  return awards;
}

// What buying the pack gives: its out-of-game props, its in-game props and its coins.
Awards ToAwards(const GiftPackData& pack);

// Opens GetAwardForm, which shows a reward that has already been granted.
struct GetAwardOpenArgs {
  Awards PropDic;
  bool CanDouble = false;
};

// Opens TreasureChestForm, which shows a reward that has already been granted when the chest opens.
struct TreasureChestOpenArgs {
  Awards PropDic;
  bool IsOpenGetAward = false;
};

}  // namespace orvane
