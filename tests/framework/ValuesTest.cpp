/*
 * Checks helpers that turn stored bytes, enum values, numbers and points into usable values. Tests
 * that touch files or sprites launch the game first, while the text and curve helpers are called
 * directly, without a fixture.
 */
#include "config/map/LevelPointsData.h"
#include "framework/resource/EnumToResUtil.h"
#include "framework/storage/AESUtility.h"
#include "framework/storage/FileUtil.h"
#include "framework/values/BezierUtil.h"
#include "framework/values/StringUtil.h"
#include "host/device/Files.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

using ValuesTest = FrameworkTest;

TEST_F(ValuesTest, StoredObjectsSurviveAFile) {
  Launch();
  const std::string path = FileUtil::FileRoot() + "/Map.bytes";
  // A missing file is both thrown and logged with its path.
  EXPECT_THROW(FileUtil::ReadAllBytes<LevelPointsData>(path), FileError);
  EXPECT_EQ(Logged("文件不存在：" + path), 1);
  FileUtil::CreateAndWriteAllBytes(path, LevelPointsData{.level = 7});
  EXPECT_EQ(FileUtil::ReadAllBytes<LevelPointsData>(path)->level, 7);
  // Bytes stored from another type read as null instead of throwing, whereas an empty file gives a
  // default object, whose level is 0.
  EXPECT_EQ(FileUtil::ReadAllBytes<PathData>(path), nullptr);
  FileUtil::CreateAndWriteAllBytes(path, Bytes());
  EXPECT_EQ(FileUtil::ReadAllBytes<LevelPointsData>(path)->level, 0);
}

TEST_F(ValuesTest, EveryNamedSpriteIsInThePackage) {
  using namespace EnumToResUtil;
  Launch();
  // All loads start together and are read after two shared frames. The index printed on failure
  // identifies the sprite: 0 to 2 are the energy icons, 3 to 12 the props, then three levels for
  // each of the four functions, so 14 is GetStartGameBgSprite at level 2.
  std::vector loads{GetNormalEnergyIcon(), GetUnLimitEnergyIcon(), GetMaxEnergyIcon()};
  for (int prop = 1; prop <= 10; ++prop) loads.push_back(GetPropIcon(static_cast<PropType>(prop)));
  for (const auto load : {GetStartGameBgSprite, GetStartGameDifficultyIconSprite, GetStartGameTargetBgSprite,
                          GetStartGameTargetIconSprite}) {
    for (int level = 1; level <= 3; ++level) loads.push_back(load(static_cast<DifficultyLevel>(level)));
  }
  driver.RunFrames(2);
  for (size_t i = 0; i < loads.size(); ++i) EXPECT_NE(loads[i].Result(), nullptr) << i;
}

TEST(Values, Texts) {
  // Zero still yields one digit, not an empty text, and the inner zeros of 1005 are kept.
  EXPECT_EQ(StringUtil::DigitToString(0), "<sprite=0>");
  EXPECT_EQ(StringUtil::DigitToString(1005), "<sprite=1><sprite=0><sprite=0><sprite=5>");
  EXPECT_EQ(StringUtil::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(
      AESUtility::DecAes("MDEyMzQ1Njc4OWFiY2RlZg==", "ZmVkY2JhOTg3NjU0MzIxMA==", "BsGy7IVJofnSqWcrshxbxQ=="),
      "弹球");
}

TEST(Values, ACurveBendsTowardsItsControlPointAndEndsExactly) {
  // The arguments are start, end, control. Ten steps give 11 points, and the middle one is 1/4
  // start + 1/2 control + 1/4 end: x = 0 + 1 + 1 = 2, y = 0 + 2 + 0 = 2.
  const auto points = BezierUtil::CreatTwoBezierCurve({0, 0, 0}, {4, 0, 0}, {2, 4, 0});
  ASSERT_EQ(points.size(), 11u);
  EXPECT_EQ(points[0], Vec3(0));
  EXPECT_EQ(points[5], Vec3(2, 2, 0));
  // Compared exactly, so rounding must not leave the curve short of its end.
  EXPECT_EQ(points[10], Vec3(4, 0, 0));
}

}  // namespace
}  // namespace orvane
