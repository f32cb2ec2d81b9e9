/*
 * Drives buttons, a scrolling list and an input field with scripted taps, drags and keys, and
 * checks which object receives each. A test builds its form from JSON, listens to the buttons it
 * cares about, runs the script and then reads the recorded clicks, positions or printed texts.
 * State carries over between the steps of a test, so their order matters.
 */
#include "host/ui/InputField.h"
#include "host/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// Stands for a pager or a touch area.
class DragCounter final : public Component, public DragHandler {
 public:
  void OnDrag(const PointerEvent& event) override { travel += event.delta; }
  Vec2 travel;
};

class PointerTest : public EngineTest {
 protected:
  void Listen(const std::string& name) {
    Get<Button>(name).onClick.Add(Callback<>::Unowned([this, name] { clicks.push_back(name); }));
  }

  std::vector<std::string> clicks;
};

// The cover is the later sibling, so it lies over Go at the same centre. An invisible or disabled
// cover still takes the tap, while one scaled to 0, ordered below or told to let rays through does
// not. In the last case the 900 wide child reaches the tap, but its clipping parent spans only 200
// to 400 above the centre. Go's own child is hit first, and the click still reaches the button.
TEST_F(PointerTest, OnlyAnUncoveredInteractableButtonIsClicked) {
  const struct {
    const char* cover;
    bool isClicked;
  } cases[] = {
      {R"("Text": {"text": "label"})", true},
      {R"("HitArea": {})", false},
      {R"("HitArea": {"raycast": false})", true},
      {R"("HitArea": {}, "scale": 0)", true},
      {R"("HitArea": {}, "Canvas": {"order": -1})", true},
      {R"("HitArea": {}, "CanvasGroup": {"alpha": 0})", false},
      {R"("HitArea": {}, "CanvasGroup": {"blocksRaycasts": false})", true},
      {R"("Button": {"interactable": false})", false},
      {R"("position": [0, 300], "ClipRect": {}, "children": [{"size": 900, "HitArea": {}}])", true},
  };
  for (const auto& [cover, isClicked] : cases) {
    SceneObject* ui =
        BuildUi(R"({"name": "Go", "size": 100, "Button": {}, "children": [{"size": 20, "HitArea": {}}]},
                                 {"size": 200, )" +
                std::string(cover) + "}");
    Listen("Go");
    driver.Run("tap Go");
    EXPECT_EQ(std::exchange(clicks, {}).size(), size_t{isClicked}) << cover;
    // Takes Go away with its form, so that the name finds only the next case's button.
    ui->Parent()->Destroy();
  }
}

TEST_F(PointerTest, AButtonMayDestroyItsFormAndAReleaseElsewhereIsNoClick) {
  SceneObject* ui = BuildUi(R"({"name": "Go", "size": 100, "Button": {}})");
  Get<Button>("Go").onClick.Add(ui, [ui] { ui->Parent()->Destroy(); });
  // Added after the handler that destroys the form, so the click is recorded only if the remaining
  // handlers still run. The second tap then finds no button.
  Listen("Go");
  driver.Run("drag 360 800 360 200");
  EXPECT_TRUE(clicks.empty());
  driver.Run("tap Go\n tap 360 800");
  EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(PointerTest, AListScrollsAlongItsAxisAndLeavesSwipesToItsPager) {
  // The counter sits on an ancestor of the list, where it receives the drags that the list passes
  // up.
  auto* pager =
      BuildUi(R"({"name": "List", "size": [400, 600], "ScrollView": {"content": "Rows"}, "children": [
      {"name": "Rows", "anchor": "top", "pivot": [0.5, 1], "size": [400, 0], "VerticalLayout": {"fit": "height"},
       "children": [{"name": "Row", "size": [400, 1000], "Button": {}}, {"size": [400, 2000]}]}]})")
          ->Add<DragCounter>();
  Listen("Row");
  const SceneObject& rows = driver.Find("Rows");

  driver.Run("run 0.1\n drag 500 800 200 810");
  EXPECT_NEAR(pager->travel.x, -300, 20);
  EXPECT_EQ(rows.AnchoredPosition(), Vec2(0));

  driver.Run("drag 360 600 360 1000");
  // The position grows as the rows move up, so pulling them down past the top makes it negative.
  EXPECT_LT(rows.AnchoredPosition().y, -50) << "pulled past the top";
  driver.Run("run 1");
  EXPECT_NEAR(rows.AnchoredPosition().y, 0, 0.01) << "sprung back";

  driver.Run("drag 360 1000 360 700");
  EXPECT_NEAR(rows.AnchoredPosition().y, 300, 30);
  driver.Run("run 3");
  EXPECT_GT(rows.AnchoredPosition().y, 500) << "flung";

  Get<ScrollView>("List").SetNormalizedPosition({0, 0});
  // Normalized 0 is the bottom end: 3000 of rows less the 600 in view.
  EXPECT_NEAR(rows.AnchoredPosition().y, 2400, 0.01);
  // Each drag began on the Row button, yet none counts as a click.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, AFocusedFieldTakesTheKeyboard) {
  BuildUi(R"({"name": "Name", "size": [400, 60], "InputField": {"label": "Label", "characterLimit": 3},
              "children": [{"name": "Label", "anchor": "stretch", "Text": {}}]})");
  // The second text replaces the first, and the limit counts characters, not bytes.
  EXPECT_EQ(driver.Run("type Name old\n type Name 张三丰真人\n print Name"), "text: 张三丰\n");

  driver.Run("tap Name\n key Backspace");
  EXPECT_FALSE(Input::WasKeyPressed("Backspace"));
  // While a composition is open, Backspace leaves the committed text alone. The label shows both
  // parts, the field's own text only the committed one, and the tap outside drops the composition.
  driver.GetEngine().Post({.kind = InputEvent::Kind::Composition, .text = "li"});
  driver.Run("key Backspace");
  EXPECT_EQ(driver.Run("print Name\n print Label"), "text: 张三\ntext: 张三li\n");

  EXPECT_EQ(driver.Run("tap 5 5\n print Label\n key A"), "text: 张三\n");
  EXPECT_TRUE(Input::WasKeyPressed("A"));
}

}  // namespace
}  // namespace orvane
