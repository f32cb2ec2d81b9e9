/*
 * Checks how the game's tables load from JSON: the order and lookup of rows, the reading of
 * unusual values, and the error for a bad file. Load hands GlobalDataTable a reader that returns
 * the real files except for one, whose text the test supplies, so a single table can be tried
 * within a full set. The tables are global, and a failed load leaves them readable for the checks
 * that follow.
 */
#include "config/GlobalDataTable.h"
#include "config/rows/SchemaRecords.h"
#include "config/tables/RowTypeId.h"
#include "config/tables/TableReader.h"
#include "config/tables/TableText.h"
#include "host/device/Files.h"
#include "support/SimulationTest.h"

namespace orvane {
namespace {

using testing::HasSubstr;

static_assert(GetTypeId<LevelsData>() != GetTypeId<PathBallData>());

// Wraps a text that is already there in the task that the reader has to return. Taken by value, it
// lives as long as the coroutine.
Task<std::string> Ready(std::string text) { co_return text; }

class TablesTest : public SimulationTest {
 protected:
  // Loads the game's tables, with one file replaced.
  static const Tables& Load(const std::string& file = "", const std::string& text = "") {
    // The names are captured by copy, so the reader does not depend on the arguments of Load.
    // Result() also carries a load error out to the caller.
    GlobalDataTable::Init([=](std::string name) {
      return Ready(name == file ? text : Files::ReadText("Assets/Tables/" + name + ".json"));
    }).Result();
    return *GlobalDataTable::Tables();
  }
};

TEST_F(TablesTest, RowsKeepFileOrderAndAreFoundById) {
  EXPECT_EQ(GlobalDataTable::Tables(), nullptr);
  const auto& table =
      *Load("aimguidedata_tbaimguide", R"([{"des": "a", "level_id": -7.9, "id": 5, "extra": []},
                                                           {"id": 2, "level_id": 7.9, "des": ""}])")
           .TbAimGuide;
  // Rows stay in file order rather than sorted by id, the order of keys does not matter, and the
  // unknown key is ignored. Fractions are cut towards zero: -7.9 gives -7 and 7.9 gives 7.
  EXPECT_EQ(TableText::ToString(table.DataList()), "[{ id:5,levelId:-7,des:a,},{ id:2,levelId:7,des:,}]");
  // Lookup returns the row inside the list, not a copy, hence the comparison of addresses.
  EXPECT_EQ(&table.Get(2), &table.DataList()[1]);
  EXPECT_EQ(table.GetOrDefault(3), nullptr);
  EXPECT_THROW(table.Get(3), std::out_of_range);
}

TEST_F(TablesTest, OptionalFieldsAndUnknownEnumerationValuesLoad) {
  const auto coins = Load("shopdata_tbshopcoindata", R"([
      {"id": 0, "price": 6, "coin_amount": 1, "icon_id": 1, "commodity": "", "good_name": ""},
      {"id": 1, "price": 6, "coin_amount": 1, "icon_id": 1, "commodity": "", "good_name": "", "times": null}])")
                         .TbShopCoinData->DataList();
  // A missing key and an explicit null both leave the field empty.
  EXPECT_FALSE(coins[0].Times || coins[1].Times);

  const auto goals =
      nlohmann::json::parse(R"([{"BallType": 12345, "Amount": 1}, {"BallType": 200, "Amount": 2}])");
  // A number without a name in the enumeration is kept and printed as it is, while 200 prints as
  // Red.
  EXPECT_EQ(TableText::ToString(TableReader::Deserialize<std::vector<ClearType>>(goals)),
            "[{ BallType:12345,Amount:1,},{ BallType:Red,Amount:2,}]");
}

TEST_F(TablesTest, ABadFileStopsTheLoadAndIsNamed) {
  const std::string sounds = "sound_tbsounddata";
  const std::string meteorite = "gamemaindata_tbmeteoritedata";
  // A valid row, so that in the lists built from it the fault lies in what comes after.
  const std::string row = R"({"id": 0, "time": 0, "loop": true, "volume": 1})";
  // The reason names the table, and the place in it or the table's own words.
  const struct {
    std::string file, text, reason;
  } cases[] = {
      {sounds, R"([{"id": "7", "time": 0, "loop": true, "volume": 1}])", "the value at [0].id is malformed"},
      {sounds, R"([{"id": 1e12, "time": 0, "loop": true, "volume": 1}])", "the value at [0].id is malformed"},
      {sounds, R"([{"id": 0, "time": 0, "loop": 1, "volume": 1}])", "the value at [0].loop is malformed"},
      {sounds, R"([{"id": 0, "time": 0, "loop": true}])", "the value at [0].volume is malformed"},
      {sounds, "[" + row + ", 3]", "the value at [1] is malformed"},
      {sounds, "[" + row + "," + row + "]", "two rows have the id 0"},
      {sounds, "[{", "parse error"},
      {meteorite, "[]", "table mode=one, but size != 1"},
      {meteorite, "[{}, {}]", "table mode=one, but size != 1"},
      {meteorite, "[3]", "the value at [0] is malformed"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    EXPECT_THAT([&] { Load(bad.file, bad.text); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    HasSubstr("table '" + bad.file + "' cannot be loaded: "), HasSubstr(bad.reason))));
    // Loading goes table by table and stops at the bad one: what came before it stays, and what
    // comes after was never loaded.
    EXPECT_TRUE(GlobalDataTable::Tables()->TbGameNumericalData);
    EXPECT_FALSE(GlobalDataTable::Tables()->TbLevelKey);
  }
}

}  // namespace
}  // namespace orvane
