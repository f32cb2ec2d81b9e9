#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/rows/EconomyRows.h"
#include "config/rows/LevelRows.h"
#include "config/rows/PresentationRows.h"
#include "config/rows/TuningRows.h"
#include "config/rows/UpgradeRows.h"
#include "config/tables/MapTable.h"
#include "host/tasks/Task.h"

namespace orvane {

// Gives the text of the table file with this name.
using TableLoader = std::function<Task<std::string>(std::string fileName)>;

// The game's read-only configuration. Each table is null until it has loaded; a table of one row is that row.
class Tables {
  template <class Row>
  using OneRow = std::unique_ptr<const Row>;
  template <class Row>
  using Map = std::unique_ptr<const MapTable<Row>>;

 public:
  // Loads the tables one after another. The first bad file is named in the log and fails the task.
  Task<> LoadAsync(TableLoader loader);

  // The upgrade table of an effect; throws std::out_of_range for VaryBallType::None.
  const MapTable<VaryBallLevelRow>& UpgradesOf(VaryBallType effect) const;

  OneRow<GameNumericalData> TbGameNumericalData;
  OneRow<MeteoriteData> TbMeteoriteData;
  OneRow<GameVaryBallData> TbGameVaryBallData;
  Map<Language> TbLanguage;
  Map<PlayerGuide> TbPlayerGuide;
  Map<AimGuide> TbAimGuide;
  Map<SlowDownLevelData> TbSlowDownLevelData;
  Map<TurnBackLevelData> TbTurnBackLevelData;
  Map<PauseLevelData> TbPauseLevelData;
  Map<BombLevelData> TbBombLevelData;
  Map<LevelsData> TbLevelsData;
  Map<PathBallData> TbPathBallData;
  Map<PropUnLock> TbPropUnLock;
  Map<CollectTaskData> TbCollectTaskData;
  Map<SoundData> TbSoundData;
  Map<GiftPackData> TbGiftPackData;
  Map<ShopCoinData> TbShopCoinData;
  Map<LevelKey> TbLevelKey;
};

}  // namespace orvane
