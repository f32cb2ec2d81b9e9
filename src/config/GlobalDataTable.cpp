/*
 * Loads the configuration tables and holds the registry for the run. Init fills the shared
 * registry through the given loader, while ReadMounted builds a separate one synchronously. The
 * start check uses the latter, so it judges the mounted package without touching what the game
 * reads.
 */
#include "config/GlobalDataTable.h"

#include "host/content/Content.h"
#include "host/content/update/StartChecks.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

PerRun<std::shared_ptr<Tables>> s_Tables;

void CheckPlayable(const Tables& tables) {
  if (tables.TbLevelsData->DataList().empty()) throw ContentError("the level table has no level");
}

Task<std::string> ReadNow(std::string fileName) { co_return Content::LoadNow<TextAsset>(fileName)->text; }

// What the launch loads, from the package on trial, and the rows that are read by position.
void CheckTables() {
  const std::shared_ptr<const Tables> tables = GlobalDataTable::ReadMounted();
  CheckPlayable(*tables);
  GlobalDataTable::RequireIdsInOrder(*tables->TbLevelsData, "level");
  GlobalDataTable::RequireIdsInOrder(*tables->TbPathBallData, "ball make-up");
}

// The constant exists for its initialiser, which registers the check.
const bool kTablesChecked = StartChecks::Add("the tables", &CheckTables);

}  // namespace

Task<> GlobalDataTable::Init(TableLoader loader) {
  const auto tables = std::make_shared<orvane::Tables>();
  *s_Tables = tables;
  co_await tables->LoadAsync(std::move(loader));
  CheckPlayable(*tables);
}

const Tables* GlobalDataTable::Tables() { return s_Tables->get(); }

std::shared_ptr<const Tables> GlobalDataTable::ReadMounted() {
  auto tables = std::make_shared<orvane::Tables>();
  const Task<> load = tables->LoadAsync(ReadNow);
  // ReadNow awaits nothing, so the result can be taken right here instead of in a coroutine.
  load.Result();
  return tables;
}

std::shared_ptr<const Tables> GlobalDataTable::ReadMountedRows() {
  try {
    return ReadMounted();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace orvane
