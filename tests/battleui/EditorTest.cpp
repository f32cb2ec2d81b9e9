/*
 * Drives the map editor through its buttons and the pointer, then reads the saved file back to see
 * what was really stored. A session goes from the entry face, where a map is created or loaded, to
 * editing, saving and leaving; a refused map keeps it on the entry face. EditableTrack is also
 * tested without the screen, for the rule that neighbouring pieces share their joint. The last
 * test covers the overlay that counts the balls on the board.
 */
#include <filesystem>
#include <map>

#include "battle/editor/EditableTrack.h"
#include "battle/emitter/Emitter.h"
#include "battle/track/BallPath.h"
#include "battleui/editor/BattleEditorForm.h"
#include "drive/StartLevel.h"
#include "framework/storage/FileUtil.h"
#include "host/device/Files.h"
#include "host/draw/Camera.h"
#include "host/ui/Text.h"
#include "support/BattleTest.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using Vector3 = SplinePoint::Vector3;

// Compares x and y within 0.01 and ignores z.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg->ToVector3()), Vec2(x, y)) < 0.01f; }

// A joint belongs to both pieces it connects, so the sizes add up to more than the number of
// points: 4 and 5 are eight points.
std::vector<size_t> PieceSizes(const PathData& path) {
  std::vector<size_t> sizes;
  sizes.reserve(path.Path.size());
  for (const SplinePiece& piece : path.Path) sizes.push_back(piece.size());
  return sizes;
}

bool SharesItsJoints(const PathData& path) {
  // Compares the pointers and not the coordinates: a joint has to be one object, or moving it
  // would tear the pieces apart. No piece may be empty, as back and front need an element.
  const auto areApart = [](const SplinePiece& a, const SplinePiece& b) { return a.back() != b.front(); };
  return std::ranges::adjacent_find(path.Path, areApart) == path.Path.end();
}

// The editor on its entry face. Its map files are relative to the working folder, which is a scratch one.
class EditorTest : public StartScreenTest {
 protected:
  void SetUp() override {
    // Must come before the restart, so that whatever the editor reads or writes by relative path
    // lands in the scratch folder.
    std::filesystem::current_path(workingFolder.path);
    Restart({.editor = true});
    driver->Run("tap LoadingForm.editButton\nuntil EditorLevelForm\ngone LoadingForm");
  }
  // Leaves the scratch folder before workingFolder is destroyed, which happens only after
  // TearDown.
  void TearDown() override { std::filesystem::current_path(projectFolder); }

  static std::string PathOf(int map) { return fmt::format("Assets/LevelPoint/LevelPointData_{}.bytes", map); }
  // Reads the file anew, so a test sees what was saved and not what the editor holds.
  static std::shared_ptr<LevelPointsData> Stored(int map) {
    return FileUtil::ReadAllBytes<LevelPointsData>(PathOf(map));
  }

  // The extra second lets the result of the tap settle before the next step.
  void Press(std::string_view button) { driver->Run(fmt::format("tap EditorLevelForm.{}\nrun 1", button)); }
  void Load(const std::string& number) {
    driver->Run("type EditorLevelForm.loadLevelInputField " + number);
    Press("loadLevelButton");
  }
  bool IsEditing() const { return !driver->Find("EditorLevelForm.preEditPlate").IsActiveSelf(); }
  void ChooseLayout(std::string_view layout) {
    Press("createEmitterBtn");
    driver->Run(fmt::format("tap EmitterHelpForm.create{}EmitterBtn\ngone EmitterHelpForm", layout));
  }

  static Vec2 OnScreen(Vec2 point) { return Camera::Main().WorldToScreen({point, 0}); }
  void Tap(Vec2 point) {
    driver->Tap(OnScreen(point));
    driver->RunFrames(3);
  }
  // In one jump, as a quick hand does.
  void Drag(Vec2 from, Vec2 to) { driver->Drag(OnScreen(from), OnScreen(to), 1); }
  void Act(Vec2 point, std::string_view action) {
    Tap(point);
    driver->Run(fmt::format("tap Actions/{}", action));
  }

  // Set while the fixture is built, before SetUp changes the folder, so it still names the
  // project.
  std::filesystem::path projectFolder = std::filesystem::current_path();
  ScratchFolder workingFolder;
};

TEST_F(EditorTest, AMapIsDrawnWithThePointerAloneAndPlays) {
  Press("createLevelButton");
  Press("createPathBtn");
  // A new path starts with points at (0, 0) and (1, 0). The drags move these two, and the six taps
  // then append a point each.
  Drag({0, 0}, {-2, 4});
  Drag({1, 0}, {0, 2.8f});
  for (const Vec2& point : {Vec2(1.6f, 1.4f), {0.4f, 0.2f}, {-1, 1.4f}, {1, 3.8f}, {2.4f, 2.6f}, {2.4f, -4}})
    Tap(point);
  // Crop, Cancel and Crop again must leave exactly one cut, as if it had been made once.
  Act({0.4f, 0.2f}, "Crop");
  Act({0.4f, 0.2f}, "Cancel");
  Act({0.4f, 0.2f}, "Crop");

  ChooseLayout("Moving");
  // The handles of a new layout start at (0, 0) and (2.2, 1.8), which is where the drags take
  // hold.
  Drag({0, 0}, {-2, -4});
  Drag({2.2f, 1.8f}, {1, -4});
  Press("SaveBtn");
  ChooseLayout("ChangePos");
  Drag({0, 0}, {-2, -2.5f});
  Drag({2.2f, 1.8f}, {1, -2.5f});
  Press("SaveBtn");
  ChooseLayout("Default");
  Drag({0, 0}, {-1, -1.5f});
  Press("SaveBtn");
  Press("exitBtn");
  EXPECT_TRUE(Logged("关卡数据保存成功：" + PathOf(1)));
  // Leaving the editor must remove the handles and the emitter as well as the map.
  EXPECT_FALSE(Driver::FindComponent("ShapeLineDeleteBtn") || Driver::FindComponent("Emitter"));

  Press("loadLevelButton");
  // Takes hold of the joint itself, after a reload, so the shared point must have survived the
  // file.
  Drag({0.4f, 0.2f}, {0.3f, 0});
  Press("SaveBtn");
  const std::shared_ptr map = Stored(1);
  // The cut is at the fourth of eight points, which gives pieces of 4 and 5.
  ASSERT_THAT(PieceSizes(map->Paths.at(0)), ElementsAre(4, 5));
  EXPECT_TRUE(SharesItsJoints(map->Paths[0]));
  EXPECT_THAT(map->Paths[0].Path[1][0]->position, IsAt(0.3f, 0));
  // The points of the earlier layouts stay in the map though Default was chosen last.
  EXPECT_THAT(map->MovingPosPoints, ElementsAre(IsAt(-2, -4), IsAt(1, -4)));
  EXPECT_THAT(map->ChangePos, ElementsAre(IsAt(-2, -2.5f), IsAt(1, -2.5f)));
  EXPECT_THAT(map->EmitterPos, IsAt(-1, -1.5f));

  Restart();
  StartLevel(*driver, 0, map);
  const BallPath& path = GameController::Ins()->GetBoard().Tracks().at(0)->Path();
  // The end of the path lies on a higher layer than its start.
  EXPECT_LT(path.EvaluateLayer(0), path.EvaluateLayer(path.SamplePathLength()));
  EXPECT_EQ(GameController::Ins()->GetEmitter()->Node().Position(), map->EmitterPos->ToVector3());
}

TEST_F(EditorTest, ALayoutChosenAgainHasOnlyItsNewHandles) {
  Press("createLevelButton");
  ChooseLayout("Default");
  ChooseLayout("ChangePos");
  EXPECT_FALSE(Driver::FindComponent("EmitterHelper"));
  // Choosing the same layout again must replace its handles; leftover ones would be saved as
  // additional spots.
  ChooseLayout("ChangePos");
  Drag({0, 0}, {-2, -2.5f});
  Drag({2.2f, 1.8f}, {1, -2.5f});
  Press("SaveBtn");
  EXPECT_THAT(Stored(1)->ChangePos, ElementsAre(IsAt(-2, -2.5f), IsAt(1, -2.5f)));
}

TEST_F(EditorTest, PointsAreInsertedBentAndDeleted) {
  Press("createLevelButton");
  Press("createPathBtn");
  Drag({1, 0}, {2.4f, 0});
  // The tangent handle lies a third of a unit beyond its point. Pulled to (2.4, 1) it is stored
  // relative to the point, as (0, 1), and the left tangent turns to the opposite direction.
  Drag({2.4f + 1 / 3.0f, 0}, {2.4f, 1});
  Drag({0, 0}, {-2, 0});
  // A tap on the line inserts a point between its neighbours, whereas a tap beside it appends one.
  Tap({-1.1f, 0});
  Press("SaveBtn");
  const SplinePiece points = Stored(1)->Paths.at(0).Path.at(0);
  ASSERT_EQ(points.size(), 3);
  EXPECT_NEAR(points[1]->position->x, -1.1f, 0.05f);
  EXPECT_THAT(points[2]->rightTangent, IsAt(0, 1));
  EXPECT_EQ(Direction(points[2]->leftTangent->ToVector3()).y, -1);

  Act({2.4f, 0}, "Delete");
  Act({-2, 0}, "Delete");
  Press("refreshBtn");
  Press("SaveBtn");
  // Two of the three points are gone, and the single one left makes no path, so none is stored.
  EXPECT_TRUE(Stored(1)->Paths.empty());
  EXPECT_FALSE(Driver::FindComponent("ShapeLineDeleteBtn"));
}

TEST_F(EditorTest, EditsKeepThePiecesJoined) {
  EditableTrack track;
  for (int x = 0; x < 7; ++x) track.Append({x, x * x, 0});
  const auto expectPieces = [&track](auto... sizes) {
    EXPECT_THAT(PieceSizes(track.Data()), ElementsAre(sizes...));
    EXPECT_TRUE(SharesItsJoints(track.Data()));
  };
  // The ends 0 and 6 and the repeated 1 change nothing. The cuts at 1, 3 and 5 split seven points
  // into 0-1, 1-3, 3-5 and 5-6.
  for (const int index : {0, 1, 1, 5, 3, 6}) track.Crop(index);
  expectPieces(2, 3, 3, 2);
  track.CancelCrop(3);
  expectPieces(2, 5, 2);
  // Adds a point between 1 and 2, so the second joint moves from index 5 to 6.
  track.Insert({.span = 1, .t = 0.3f});
  expectPieces(2, 6, 2);
  // The first piece would keep a single point, so it disappears and the joint moves to index 5.
  track.Remove(0);
  expectPieces(6, 2);
  // Removing the joint merges its two pieces: of seven points six remain, in one piece.
  track.Remove(5);
  expectPieces(6);
  track.Crop(2);
  track.Crop(4);
  track.CancelAllCrops();
  expectPieces(6);
}

TEST_F(EditorTest, LoadingAndSavingChangesNothing) {
  std::vector<std::shared_ptr<LevelPointsData>> maps;
  const std::string shipped = projectFolder / "Assets/LevelPoint/";
  for (const std::string& name : Files::List(shipped))
    maps.push_back(FileUtil::ReadAllBytes<LevelPointsData>(shipped + name));
  // Values that the editor does not show.
  SplinePoint& point = *maps.at(0)->Paths[0].Path[0][1];
  point = {Vector3::From({1, 2, 3}), point.leftTangent, point.leftTangent, TangentMode::Broken, 7, 5, true};
  maps[0]->EmitterPos->z = 4;
  // Makes the only spot the same object as the emitter position, so two fields share one value.
  maps[0]->ChangePos = {maps[0]->EmitterPos};

  for (const auto& map : maps) {
    const Bytes before = BytesToObjectUtil::ObjectToBytes(*map);
    Files::Write(PathOf(map->level), before);
    Load(std::to_string(map->level));
    // Without this, a save that did nothing would pass, because the old file would still match.
    Files::Delete(PathOf(map->level));
    Press("SaveBtn");
    EXPECT_TRUE(Files::Read(PathOf(map->level)) == before) << map->level;
    // Back to the entry face, where the next map can be loaded.
    Press("exitBtn");
  }
}

TEST_F(EditorTest, TheSpotUnderTheEmitterCanBeDragged) {
  FileUtil::CreateAndWriteAllBytes(
      PathOf(5), LevelPointsData{.level = 5,
                                 .EmitterType = EmitterType::ChangePos,
                                 .ChangePos = {Vector3::From({0, 0, 0}), Vector3::From({2, 0, 0})}});
  Load("5");
  // The emitter stands on the first spot, and the drag must catch the spot. The emitter then
  // follows it.
  Drag({0, 0}, {-1, 3});
  Press("SaveBtn");
  EXPECT_THAT(Stored(5)->ChangePos, ElementsAre(IsAt(-1, 3), IsAt(2, 0)));
  EXPECT_EQ(GameController::Ins()->GetEmitter()->Node().Position(), Stored(5)->ChangePos[0]->ToVector3());
}

TEST_F(EditorTest, FailuresAreReportedAndHarmNothing) {
  // A point with none of its values set.
  LevelPointsData map{.level = 1, .Paths = {{{{std::make_shared<SplinePoint>()}}}}};
  FileUtil::CreateAndWriteAllBytes(PathOf(1), map);
  Files::WriteText(PathOf(2), "not a map");
  // Properly written data, but of another type.
  FileUtil::CreateAndWriteAllBytes(PathOf(3), PathData{});
  Files::WriteText(PathOf(4), "");
  // Too large, with too many points, with too many tracks.
  const auto point = [](float x) {
    return std::make_shared<SplinePoint>(
        SplinePoint{Vector3::From({x, 0, 0}), Vector3::From({}), Vector3::From({})});
  };
  const std::shared_ptr<SplinePoint> one = point(0);
  // One point repeated 400,000 times makes the file too large.
  FileUtil::CreateAndWriteAllBytes(PathOf(5),
                                   LevelPointsData{.level = 5, .Paths = {{{SplinePiece(400'000, one)}}}});
  SplinePiece line;
  // Runs to 2000 inclusive, which makes 2001 points, one over the limit; the 33 tracks below are
  // one over theirs as well.
  for (int x = 0; x <= 2000; ++x) line.push_back(point(static_cast<float>(x) / 1000));
  FileUtil::CreateAndWriteAllBytes(PathOf(6), LevelPointsData{.level = 6, .Paths = {{{line}}}});
  FileUtil::CreateAndWriteAllBytes(
      PathOf(7), LevelPointsData{.level = 7, .Paths = std::vector<PathData>(33, {{{one, point(1)}}})});

  // A number must be the whole input: "4/../4" is refused though it begins with the number of an
  // existing map.
  for (const auto& [typed, error] : std::vector<std::pair<std::string, std::string>>{
           {"1", "关卡数据读取失败：" + PathOf(1)},
           {"2", "关卡数据读取失败：" + PathOf(2)},
           {"3", "关卡数据读取失败：" + PathOf(3)},
           {"5", "关卡数据读取失败：" + PathOf(5) + " (the file is larger than"},
           {"6", "关卡数据读取失败：" + PathOf(6) + " (the map has more than 2000 points"},
           {"7", "关卡数据读取失败：" + PathOf(7) + " (the map has more than 32 tracks"},
           {"9", "关卡数据不存在：" + PathOf(9)},
           {"4/../4", "地图编号须为正整数：4/../4"},
           {"0", "地图编号须为正整数：0"},
           {"-5", "地图编号须为正整数：-5"}}) {
    Load(typed);
    EXPECT_TRUE(Logged("[error] " + error)) << typed;
    // Stops the test, since the next load needs the entry face.
    ASSERT_FALSE(IsEditing()) << typed;
  }
  driver->Run("type EditorLevelForm.createLevelInputField 2");
  Press("createLevelButton");
  EXPECT_TRUE(Logged("[error] 关卡数据已经存在：" + PathOf(2)));
  driver->Run("type EditorLevelForm.createLevelInputField -5");
  Press("createLevelButton");
  ASSERT_FALSE(IsEditing());

  // An empty file is an empty map. A folder in the place of the temporary file makes the write fail.
  Load("4");
  Press("createPathBtn");
  Files::CreateFolder(PathOf(4) + ".tmp");
  Press("SaveBtn");
  EXPECT_TRUE(Logged("[error] 关卡数据保存失败：" + PathOf(4)));
  EXPECT_FALSE(Logged("保存成功"));
  // The failed write must leave the previous file as it was, here empty.
  EXPECT_TRUE(Files::Read(PathOf(4)).empty());
  Files::DeleteEmptyFolder(PathOf(4) + ".tmp");
  // The same save succeeds once the obstacle is gone, so the failure did not lose the edit.
  Press("SaveBtn");
  EXPECT_EQ(Stored(4)->Paths.size(), 1);
}

class BallCountTest : public BattleTest {
 protected:
  std::map<BallType, std::string> Rows() const {
    std::map<BallType, std::string> rows;
    for (const auto* row : driver.Find("BattleEditorForm").GetAllInChildren<BattleBallInfo>()) {
      // Hidden rows are skipped, so a colour with no balls left is absent instead of zero.
      if (row->IsActiveAndEnabled())
        rows[row->Type()] = row->Node().FindDescendant("Amount")->Get<Text>()->GetText();
    }
    return rows;
  }
};

TEST_F(BallCountTest, TheOverlayFollowsTheBoard) {
  using enum BallType;
  using testing::Pair;
  Start("rgYBBR", "BB");
  driver.Run("open BattleEditorForm TopMost\nrun 0.5");
  // The map sorts by BallType, so the order here is that of the enum and not of the screen. The
  // balls written r and g both count as Diamond.
  EXPECT_THAT(Rows(), ElementsAre(Pair(Red, "1"), Pair(Blue, "2"), Pair(Yellow, "1"), Pair(Diamond, "2")));
  ShootBehind(3);
  driver.RunSeconds(2);
  // The shot makes three blues and clears them, which must remove the Blue row.
  ASSERT_EQ(Chain(), "rgYR");
  EXPECT_THAT(Rows(), ElementsAre(Pair(Red, "1"), Pair(Yellow, "1"), Pair(Diamond, "2")));
  driver.Run("tap BattleEditorForm.closeBtn\ngone BattleEditorForm\nopen BattleEditorForm TopMost\nrun 0.5");
  EXPECT_EQ(Rows().size(), 3);
}

}  // namespace
}  // namespace orvane
