#include "config/GlobalDataTable.h"

#include "host/core/PerRun.h"

namespace orvane {
namespace {

PerRun<std::shared_ptr<Tables>> s_Tables;

}  // namespace

Task<> GlobalDataTable::Init(TableLoader loader) {
  const auto tables = std::make_shared<orvane::Tables>();
  *s_Tables = tables;
  co_await tables->LoadAsync(std::move(loader));
}

const Tables* GlobalDataTable::Tables() { return s_Tables->get(); }

}  // namespace orvane
