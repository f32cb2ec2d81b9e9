#pragma once

#include "config/tables/Tables.h"

namespace orvane {

// Owns the configuration for the run: `GlobalDataTable::Tables()->TbLevelsData->Get(level)`.
class GlobalDataTable {
 public:
  // Publishes an empty registry at once, then fills it. Fails, like a table that does not load, when the
  // tables give no level to play.
  static Task<> Init(TableLoader loader);

  // Null until Init starts.
  static const orvane::Tables* Tables();

  // The tables of the mounted package, read at once and for the caller alone, as a check reads them.
  static std::shared_ptr<const orvane::Tables> ReadMounted();

  // The table that is read most; only after Init has finished.
  static const GameNumericalData& Numbers() { return *Tables()->TbGameNumericalData; }
};

}  // namespace orvane
