/*
 * Builds small forms from JSON around the screen centre (360, 800) and checks where layouts, text
 * and the camera put them. The engine tests build first, then read rects or map points, with y
 * growing upwards. The line breaking test needs no engine and counts each item as 1 wide.
 */
#include "host/draw/Camera.h"
#include "host/text/TextLayout.h"
#include "host/ui/Text.h"
#include "support/EngineTest.h"

namespace orvane {
namespace {

using LayoutTest = EngineTest;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f; }

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
  BuildUi(
      R"({"name": "Column", "VerticalLayout": {"fit": "both", "spacing": 10, "padding": 5, "align": "left"},
      "children": [
        {"name": "Head", "size": [50, 20], "pivot": [0, 0]},
        {"size": 500, "active": false},
        {"name": "Grid", "GridLayout": {"cellSize": 100, "columns": 2, "spacing": 20, "fit": "both"},
         "children": [{}, {"name": "Second"}, {"name": "Third"}]}]})");
  driver.RunFrames(1);
  // The grid's two columns and two rows make it 2 * 100 + 20 = 220 square. The column adds 5 on
  // each side, Head's 20 and one gap of 10, so 230 by 260. The inactive child takes neither room
  // nor a gap.
  EXPECT_THAT(driver.Find("Column").GetRect()->Size(), IsAt(230, 260));
  EXPECT_THAT(Driver::CenterOf(driver.Find("Head")), IsAt(275, 915));
  EXPECT_THAT(Driver::CenterOf(driver.Find("Second")), IsAt(420, 845));
  EXPECT_THAT(Driver::CenterOf(driver.Find("Third")), IsAt(300, 725));
}

TEST_F(LayoutTest, TextShrinksIntoItsRectOrTheRectFollowsIt) {
  BuildUi(R"({"name": "Tight", "size": [100, 40], "Text": {"text": "一二三四五", "size": 40}},
             {"name": "Loose", "size": [100, 0], "Text": {"size": 40, "wrap": true, "fit": "height", "lineSpacing": 1}})");
  // Five wide characters at 40 would need 200, so the size halves to 20.
  EXPECT_THAT(Get<Text>("Tight").ContentSize(), IsAt(100, 20));
  Get<Text>("Loose").SetText("一二三四五");
  EXPECT_THAT(driver.Find("Loose").GetRect()->Size(), IsAt(100, 120));
}

TEST_F(LayoutTest, TheZoomMovesTheFieldButNotTheForms) {
  const SceneObject& icon = *BuildUi(R"({"position": [0, 277.128]})")->Child(0);
  EXPECT_THAT(icon.Position(), IsAt(0, 20));
  Camera& camera = Camera::Main();
  EXPECT_THAT(camera.WorldToScreen({1, 0, 0}), IsAt(482.62, 800));

  camera.SetFieldOfView(80);
  // A wider angle shrinks the field: 122.62 pixels a unit * tan 30° / tan 40° = 84.37. The icon
  // below stays 277.13 above the centre.
  EXPECT_THAT(camera.WorldToScreen({1, 0, 0}), IsAt(444.37, 800));
  EXPECT_THAT(camera.ScreenToField({444.37, 800}), IsAt(1, 0));
  EXPECT_THAT(camera.WorldToScreen(icon.Position()), IsAt(360, 1077.13));
  EXPECT_THAT(camera.WorldToScreen(camera.WorldToCanvas({1, 0, 0})), IsAt(444.37, 800));
}

TEST(TextLayoutTest, BreaksLines) {
  // A full stop may not begin a line, nor 《 end one, so both cases break after three. An unknown
  // tag stays as text: three items, plus one for the cut byte.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"", {}},
      {"ab cde", {2, 3}},
      {"abcdef", {4, 2}},
      {"a\n\nb", {1, 0, 1}},
      {"一二三四五", {4, 1}},
      {"一二三四。", {3, 2}},
      {"一二三《四", {3, 2}},
      {"<sprite=10><color=#FF0000>a</color>", {2}},
      {"<b>\xE4", {4}},
  };
  for (const auto& [text, widths] : cases) {
    TextLayout layout;
    layout.Parse(text, true);
    layout.Arrange([](const TextLayout::Item&) { return 1.0f; }, 4);
    EXPECT_EQ(layout.LineWidths(), widths) << text;
  }
}

}  // namespace
}  // namespace orvane
