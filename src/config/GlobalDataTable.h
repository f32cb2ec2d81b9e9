#pragma once

#include <fmt/core.h>

#include "config/tables/Tables.h"
#include "host/content/Content.h"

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
  // The same for a check of rows: null when the tables do not load, which their own check reports.
  static std::shared_ptr<const orvane::Tables> ReadMountedRows();

  // For the checks of what each floor reads by position or id: a table that holds a row, and one whose ids
  // run 0, 1, 2... in file order. Both throw ContentError naming `table`.
  template <class Row>
  static void RequireRows(const MapTable<Row>& rows, std::string_view table) {
    if (rows.DataList().empty()) throw ContentError(fmt::format("the {} table has no row", table));
  }
  template <class Row>
  static void RequireIdsInOrder(const MapTable<Row>& rows, std::string_view table) {
    RequireRows(rows, table);
    for (int position = 0; position < rows.Count(); ++position) {
      if (rows.DataList()[position].Id != position)
        throw ContentError(fmt::format("row {} of the {} table has the id {}", position, table,
                                       rows.DataList()[position].Id));
    }
  }
  // Throws ContentError unless the row is there.
  template <class Row>
  static void RequireRow(const MapTable<Row>& rows, int id, std::string_view table) {
    if (!rows.GetOrDefault(id)) throw ContentError(fmt::format("the {} table has no row {}", table, id));
  }

  // The table that is read most; only after Init has finished.
  static const GameNumericalData& Numbers() { return *Tables()->TbGameNumericalData; }
};

}  // namespace orvane
