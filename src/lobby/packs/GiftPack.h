#pragma once

#include "config/GlobalDataTable.h"
#include "host/core/Callback.h"
#include "host/core/DateTime.h"

namespace orvane {

// The sale of gift packs, for the shop page, the pack forms and their buttons alike.
namespace GiftPack {

// The first-charge pack for OnlyOne, the daily pack for EveryDay.
const GiftPackData& Limited(GiftPackLimitType type);

bool IsLimited(const GiftPackData& pack);
// Moves on a window that has passed.
bool IsOnSale(const GiftPackData& pack);
DateTime EndTime(const GiftPackData& pack);

// Whether a limited pack was bought, or the end of its window shown.
bool IsEndKnown(const GiftPackData& pack);
void SetEndKnown(const GiftPackData& pack);

// The pack is delivered even if the owner of `delivered` has gone by the time the channel answers.
void Buy(const GiftPackData& pack, Callback<> delivered = nullptr);

}  // namespace GiftPack

}  // namespace orvane
