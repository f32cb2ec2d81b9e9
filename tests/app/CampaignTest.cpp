/*
 * Checks the shipped tables, maps and assets against each other and against the running game, so
 * that a bad row fails here and not in a player's level. The fixture's helpers join a level to its
 * map and to its rows of path balls, and the tests build on them. One test starts each level and
 * measures its tracks, one ties tutorials to the levels that need them, and one gathers asset
 * addresses from tables and sources and looks them up.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "battle/chain/BallColors.h"
#include "battle/controller/GameController.h"
#include "battle/track/BallPath.h"
#include "config/GlobalDataTable.h"
#include "config/map/LevelPointsData.h"
#include "drive/StartLevel.h"
#include "framework/sound/SoundType.h"
#include "framework/storage/BytesToObjectUtil.h"
#include "host/content/Content.h"
#include "support/ErrorLines.h"

namespace orvane {
namespace {

class CampaignTest : public testing::Test {
 protected:
  // The driver member is built before this body runs, so each test gets its own game with the save
  // loaded.
  CampaignTest() { LoadSave(driver); }

  static const Tables& AllTables() { return *GlobalDataTable::Tables(); }
  static const std::vector<LevelsData>& Levels() { return AllTables().TbLevelsData->DataList(); }

  static std::unique_ptr<LevelPointsData> MapOf(const LevelsData& level) {
    const auto file = Content::LoadNow<TextAsset>(fmt::format("LevelPointData_{}", level.MapName));
    return BytesToObjectUtil::BytesToObject<LevelPointsData>(AsBytes(file->text));
  }

  // True when at least one of the level's path ball rows passes the test; a level without rows
  // gives false.
  template <class Test>
  static bool Brings(const LevelsData& level, Test test) {
    return std::ranges::any_of(level.PathBallId,
                               [&](int id) { return test(AllTables().TbPathBallData->Get(id)); });
  }
  // Goes one step deeper than Brings: the test sees the BallType of each PathBallInfo entry, not
  // the row.
  template <class Test>
  static bool BringsType(const LevelsData& level, Test test) {
    return Brings(level, [&](const PathBallData& makeUp) {
      return std::ranges::any_of(makeUp.PathBallInfo, test, &PathBallBase::BallType);
    });
  }

  Driver driver{{}};
};

// Where the emitter can stand.
std::vector<Vec2> EmitterPlaces(const LevelPointsData& map) {
  if (map.EmitterType == EmitterType::Default) return {map.EmitterPos->ToVector3()};
  std::vector<Vec2> places;
  if (map.EmitterType == EmitterType::ChangePos) {
    for (const auto& spot : map.ChangePos) places.emplace_back(spot->ToVector3());
    return places;
  }
  // A moving emitter is sampled at 21 points with both ends included: step 0 gives the first
  // point, step 10 the middle and step 20 the second point.
  for (int step = 0; step <= 20; ++step) {
    places.emplace_back(
        Lerp(map.MovingPosPoints[0]->ToVector3(), map.MovingPosPoints[1]->ToVector3(), step / 20.0f));
  }
  return places;
}

TEST_F(CampaignTest, EveryLevelBuildsAndItsTracksFitTheScreen) {
  const Rect betweenTheBars{{-2.55f, -4.75f}, {2.55f, 4.25f}};
  const float reach = GlobalDataTable::Numbers().ShootSpeed * 0.5f;
  for (int id = 0; id < std::ssize(Levels()); ++id) {
    SCOPED_TRACE(id);
    const LevelsData& level = Levels()[id];
    // A level's Id must equal its index, because the index is what StartLevel gets below and what
    // the tutorial test compares with LevelId.
    ASSERT_EQ(level.Id, id);
    EXPECT_EQ(level.PersistTime.has_value(), level.LevelType == LevelType::TimePersist);
    EXPECT_LT(level.ForwardSpeed, GlobalDataTable::Numbers().InsertForwardSpeed);
    // A goal needs a positive amount and a ball in the level that can meet it. A Diamond goal also
    // accepts whatever IsDiaMondeBall does, while other goals need their exact type.
    for (const auto& [goal, amount] : level.ClearBalls) {
      const auto meetsGoal = [goal](BallType type) {
        return type == goal || (goal == BallType::Diamond && BallTypeUtil::IsDiaMondeBall(type));
      };
      EXPECT_TRUE(amount > 0 && BringsType(level, meetsGoal)) << EnumName(goal);
    }
    for (const int makeUp : level.PathBallId)
      EXPECT_EQ(AllTables().TbPathBallData->DataList().at(makeUp).Id, makeUp);

    StartLevel(driver, id);
    ASSERT_THAT(ErrorLines(driver), testing::IsEmpty());
    const std::vector<Vec2> places = EmitterPlaces(*MapOf(level));
    for (const auto& track : GameController::Ins()->GetBoard().Tracks()) {
      const BallPath& path = track->Path();
      // Stops one ball spacing before the end, because the neighbour at pos + kSpacing must still
      // lie on the path.
      for (float pos = 0; pos + BallBase::kSpacing < path.SamplePathLength(); pos += 0.1f) {
        const Vec2 point = path.EvaluatePositionAtUnit(pos);
        ASSERT_TRUE(betweenTheBars.Contains(point)) << pos;
        // In a tighter bend neighbours would overlap.
        ASSERT_GT(glm::distance(point, Vec2(path.EvaluatePositionAtUnit(pos + BallBase::kSpacing))), 0.475f)
            << pos;
        // Each sampled track point is held against each emitter place, so a moving emitter must
        // keep its distance along its whole way.
        for (const Vec2& place : places)
          ASSERT_THAT(glm::distance(point, place), testing::AllOf(testing::Gt(1.25f), testing::Lt(reach)))
              << pos;
      }
    }
  }
}

TEST_F(CampaignTest, EachTutorialComesWhereItsSubjectFirstAppears) {
  using enum PlayerGuideType;
  const auto guideOf = [](PlayerGuideType type) {
    return *AllTables().TbPlayerGuide->FindFirst(&PlayerGuide::GuideType, type);
  };
  // Gives an index, which equals the level's Id. When no level passes, it is the number of levels,
  // one past the last index.
  const auto firstLevel = [](auto test) { return std::ranges::find_if(Levels(), test) - Levels().begin(); };
  // Takes a plain function pointer, so a lambda passed here must not capture anything.
  const auto firstWith = [&](bool (*test)(BallType)) {
    return firstLevel([test](const LevelsData& level) { return BringsType(level, test); });
  };

  // A set, so that two guides of one type count once in the size check below.
  std::set<PlayerGuideType> taught;
  for (const PlayerGuide& guide : AllTables().TbPlayerGuide->DataList()) {
    taught.insert(guide.GuideType);
    // Shoot is the one type that may go without a PlayerGuide_ asset.
    EXPECT_TRUE(guide.GuideType == Shoot ||
                Content::Has(fmt::format("PlayerGuide_{}", static_cast<int>(guide.GuideType))));
    // A guide that names a prop must sit at the very level that unlocks it, and None means that it
    // names no prop.
    for (const PropType prop : {guide.UnLimitPropType, guide.FreeOutGamePropType}) {
      if (prop != PropType::None)
        EXPECT_EQ(AllTables().TbPropUnLock->FindFirst(&PropUnLock::Type, prop)->UnLockLevelId, guide.LevelId);
    }
  }
  ASSERT_EQ(taught.size(), 15u);
  EXPECT_EQ(guideOf(Shoot).LevelId, 0);
  EXPECT_EQ(guideOf(FlyingBall).LevelId, firstWith(BallTypeUtil::IsFlyingBall));
  EXPECT_EQ(guideOf(DiamondBall).LevelId, firstWith(BallTypeUtil::IsDiaMondeBall));
  EXPECT_EQ(guideOf(GrasBall).LevelId, firstWith([](BallType type) { return type == BallType::Grass; }));
  EXPECT_EQ(guideOf(SandBall).LevelId, firstWith([](BallType type) { return type == BallType::Sand; }));
  EXPECT_EQ(guideOf(VaryColorBall).LevelId,
            firstWith([](BallType type) { return type == BallType::Variable; }));
  // Judged by the obstacles of the path ball rows, not by a ball type, hence Brings and not
  // BringsType.
  EXPECT_EQ(guideOf(ClearChain).LevelId, firstLevel([](const LevelsData& level) {
              return Brings(level,
                            [](const PathBallData& makeUp) { return !makeUp.PathBallObstacle.empty(); });
            }));
  EXPECT_EQ(guideOf(EmitterChangePos).LevelId, firstLevel([](const LevelsData& level) {
              return MapOf(level)->EmitterType == EmitterType::ChangePos;
            }));
}

// The addresses written out in the sources: of forms, of loads, and whatever looks like a sprite's name in a
// file that shows sprites.
std::set<std::string> AddressesInSources() {
  // Each pattern has one group, which holds the address: PushFormToStack<PassForm> gives PassForm,
  // and a Load call with a type and a quoted name gives the name. The sprite pattern takes quoted
  // words with an underscore, or digits with a percent sign.
  const std::regex form(R"((?:OpenUIForm|PushFormToStack\w*|PushAndPopStackWindow)<(\w+Form)>)");
  const std::regex load(R"re(Load\w*<\w+>\("(\w+)"\))re");
  const std::regex sprite(R"re("(\w+_\w+|\d+%)")re");
  std::set<std::string> addresses;
  // The path is relative, so the test must run from the folder that holds src; elsewhere the
  // iterator throws.
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream file(entry.path());
    const std::string text(std::istreambuf_iterator<char>(file), {});
    for (const std::regex* pattern : {&form, &load, &sprite}) {
      if (pattern == &sprite && text.find("ShowSprite(") == std::string::npos) continue;
      for (std::sregex_iterator match(text.begin(), text.end(), *pattern), end; match != end; ++match)
        addresses.insert((*match)[1]);
    }
  }
  return addresses;
}

TEST_F(CampaignTest, EveryAssetThatARowOrTheCodeNamesExists) {
  std::set<std::string> addresses = AddressesInSources();
  // Guards against a scan that finds too little, with which the loop at the end would pass without
  // checking much. BallSprites has no underscore and does not end in Form, so only the load
  // pattern can find it.
  EXPECT_THAT(addresses, testing::IsSupersetOf({"PassForm", "BallSprites", "Button_Green"}));
  // Sound rows count from 0 and SoundType from 1, so row 0 stands for SoundType 1.
  for (const SoundData& row : AllTables().TbSoundData->DataList())
    addresses.emplace(SoundTypeUtil::ToStr(SoundType{row.Id + 1}));
  for (const ShopCoinData& row : AllTables().TbShopCoinData->DataList())
    addresses.insert(fmt::format("ShopCoinIcon_{}", row.IconId));
  for (const EnumMember& prop : EnumMembers<PropType>()) {
    if (prop.value != 0) addresses.insert(fmt::format("Icon_{}", prop.value));
  }
  // EXPECT and not ASSERT, so one run names all the missing addresses.
  for (const std::string& address : addresses) EXPECT_TRUE(Content::Has(address)) << address;
}

}  // namespace
}  // namespace orvane
