#pragma once

#include <algorithm>

#include "config/tables/MapTable.h"

namespace orvane {

// A place in a table that a save may hold beyond the rows of the mounted content, as after an update that has
// fewer of them: that content limits the stage in use, and the stored one stays for content that has the
// rows.
namespace StoredStage {

// As read from the file: only raised, to the first row, never lowered.
inline void BringIntoRange(int& stored) { stored = std::max(stored, 0); }

// The stage in use: the nearest row that the table holds.
template <class Row>
int InUse(int stored, const MapTable<Row>& table) {
  return table.ClampPosition(stored);
}

}  // namespace StoredStage

}  // namespace orvane
