/*
 * Merges a gift pack's two prop lists and its coins into one reward; a type listed twice throws.
 */
#include "playerdata/awards/Awards.h"

#include "config/rows/EconomyRows.h"

namespace orvane {

Awards ToAwards(const GiftPackData& pack) {
  Awards awards = ToAwards(pack.OutGamePropInfo);
  for (const GiftPackPropData& prop : pack.InGamePropInfo) awards.Add(prop.Type, prop.Amount);
  awards.Add(PropType::Coin, pack.CoinAmount);
  return awards;
}

}  // namespace orvane
