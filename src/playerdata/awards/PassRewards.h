#pragma once

#include <optional>

#include "playerdata/awards/Awards.h"

namespace orvane {

struct LevelsData;

// The rewards of a passed level, kept in their own small file of the save folder from the frame that advances
// the level until the lobby grants them, so that no quit or crash loses or repeats them. The record files
// keep their format, which an outside reader shares.
namespace PassRewards {

// What watching an advert multiplies a pass's awards by.
constexpr int kAdvertFactor = 2;

// What passing the level gives before an advert: the game grants it, and a stored file is bounded by the most
// that any level of the table gives.
Awards ForLevel(const LevelsData& level);

struct Pending {
  Awards awards;
  int piggyBankCoins = 0;
};

// The rewards of the level that was just passed, replacing any that wait.
void Store(const Pending& pending);
// Null when nothing waits. A file that cannot be read is logged and counts as nothing; amounts are bounded by
// what a pass can give.
std::optional<Pending> Read();
// What waits, emptied in the same frame: the caller grants it.
std::optional<Pending> Take();

}  // namespace PassRewards

}  // namespace orvane
