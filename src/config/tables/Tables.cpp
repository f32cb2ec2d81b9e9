/*
 * Fills the configuration from a fixed list that pairs each file name with a reader for one Tables
 * member. LoadAsync walks the list in order, awaits each text, parses it and lets TableReader
 * build the table. UpgradesOf then picks among the loaded upgrade tables.
 */
#include "config/tables/Tables.h"

#include "config/tables/TableReader.h"
#include "host/content/FieldValue.h"

namespace orvane {
namespace {

struct TableFile {
  const char* name;
  void (*read)(const nlohmann::json& root, Tables& tables);
};

// With the member pointer as a template argument, each table gets a plain function that fits
// TableFile::read, and the member's type selects the ReadTable overload.
template <auto kTable>
void Read(const nlohmann::json& root, Tables& tables) {
  TableReader::ReadTable(root, tables.*kTable);
}

// A table without an entry here stays null.
constexpr TableFile kFiles[] = {
    {"gamemaindata_tbgamenumericaldata", Read<&Tables::TbGameNumericalData>},
    {"gamemaindata_tbmeteoritedata", Read<&Tables::TbMeteoriteData>},
    {"gamemaindata_tbgamevaryballdata", Read<&Tables::TbGameVaryBallData>},
    {"languagedata_tblanguage", Read<&Tables::TbLanguage>},
    {"playerguidedata_tbplayerguide", Read<&Tables::TbPlayerGuide>},
    {"aimguidedata_tbaimguide", Read<&Tables::TbAimGuide>},
    {"varyballleveldata_tbslowdownleveldata", Read<&Tables::TbSlowDownLevelData>},
    {"varyballleveldata_tbturnbackleveldata", Read<&Tables::TbTurnBackLevelData>},
    {"varyballleveldata_tbpauseleveldata", Read<&Tables::TbPauseLevelData>},
    {"varyballleveldata_tbbombleveldata", Read<&Tables::TbBombLevelData>},
    {"orvanelevel_tblevelsdata", Read<&Tables::TbLevelsData>},
    {"orvanelevel_tbpathballdata", Read<&Tables::TbPathBallData>},
    {"propunlocakdata_tbpropunlock", Read<&Tables::TbPropUnLock>},
    {"collecttask_tbcollecttaskdata", Read<&Tables::TbCollectTaskData>},
    {"sound_tbsounddata", Read<&Tables::TbSoundData>},
    {"shopdata_tbgiftpackdata", Read<&Tables::TbGiftPackData>},
    {"shopdata_tbshopcoindata", Read<&Tables::TbShopCoinData>},
    {"levelkeydata_tblevelkey", Read<&Tables::TbLevelKey>},
};

}  // namespace

// The loader is taken by value so that it lives on across suspensions; the Tables object must
// outlive the task. After a failure the earlier tables stay loaded.
Task<> Tables::LoadAsync(TableLoader loader) {
  for (const TableFile& file : kFiles) {
    try {
      file.read(nlohmann::json::parse(co_await loader(file.name)), *this);
    } catch (const TableFormatError& error) {
      // This handler must precede the general one: TableFormatError is a std::exception too, and
      // its place would be lost there. An empty message drops the colon.
      throw ContentError(fmt::format("table '{}' cannot be loaded: the value at {} is malformed{}{}",
                                     file.name, error.where.empty() ? "its top" : error.where,
                                     *error.what() ? ": " : "", error.what()));
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("table '{}' cannot be loaded: {}", file.name, error.what()));
    }
  }
}

const MapTable<VaryBallLevelRow>& Tables::UpgradesOf(VaryBallType effect) const {
  // Needs the upgrade tables loaded, since it dereferences their pointers.
  switch (effect) {
    case VaryBallType::SlowDown: return *TbSlowDownLevelData;
    case VaryBallType::Pause: return *TbPauseLevelData;
    case VaryBallType::TurnBack: return *TbTurnBackLevelData;
    case VaryBallType::Bomb: return *TbBombLevelData;
    default: throw std::out_of_range(fmt::format("{} has no upgrades", effect));
  }
}

}  // namespace orvane
