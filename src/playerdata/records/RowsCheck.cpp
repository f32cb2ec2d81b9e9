#include "config/GlobalDataTable.h"
#include "host/content/update/StartChecks.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {
namespace {

// The records read their stage's row by position, from the first start on; the packs by their ids.
void CheckRecordRows() {
  const std::shared_ptr<const Tables> tables = GlobalDataTable::ReadMountedRows();
  if (!tables) return;
  GlobalDataTable::RequireRows(*tables->TbLevelKey, "chest");
  GlobalDataTable::RequireIdsInOrder(*tables->TbCollectTaskData, "collection task");
  for (const VaryBallType effect :
       {VaryBallType::SlowDown, VaryBallType::Pause, VaryBallType::TurnBack, VaryBallType::Bomb})
    GlobalDataTable::RequireRows(tables->UpgradesOf(effect), fmt::format("{} upgrade", effect));
  GlobalDataTable::RequireRow(*tables->TbGiftPackData, LocalShopData::kFirstChargePack, "gift pack");
  GlobalDataTable::RequireRow(*tables->TbGiftPackData, LocalShopData::kDailyPack, "gift pack");
}

const bool kRecordRowsChecked = StartChecks::Add("the records' rows", &CheckRecordRows);

}  // namespace
}  // namespace orvane
