/*
 * Builds small screens from JSON and checks how a paged scroll view settles after scripted drags
 * and how a safe area reaches its panel through a channel object. The log, the reported page and
 * the positions on screen give the results.
 */
#include "framework/core/Bridges.h"
#include "framework/screen/ScrollRectAutoAdsorption.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

using ScreenTest = FrameworkTest;

TEST_F(ScreenTest, ASwipeTurnsOnePageAndAShortDragSpringsBack) {
  auto* pages = Template("Pages", R"({"ScreenCanvas": {}, "children": [
    {"name": "View", "size": [300, 400], "HitArea": {}, "ScrollView": {"content": "Strip"}, "ScrollRectAutoAdsorption": {},
     "children": [{"name": "Strip", "anchor": "stretch-x", "GridLayout": {"cellSize": [300, 400]},
                   "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}]}]}]})")
                    .Instantiate()
                    ->GetInChildren<ScrollRectAutoAdsorption>();
  pages->Init();
  // The steps run in order, each from the page the last one left. A drag of 80 springs back, one
  // of 500 still turns a single page, and a swipe past page 3 stays there.
  const std::pair<const char*, int> steps[] = {{"drag 500 800 420 800", 1},
                                               {"drag 500 800 0 800", 2},
                                               {"drag 500 800 200 800", 3},
                                               {"drag 500 800 200 800", 3},
                                               {"drag 220 800 500 800", 2}};
  for (const auto& [drag, page] : steps) {
    // The extra second lets the strip come to rest before it is measured.
    driver.Run(std::string(drag) + "\nrun 1");
    EXPECT_EQ(pages->CurPage(), page) << drag;
    // The children are named after their page numbers, so the current page can be found by name;
    // 360 is the x where its centre must rest.
    EXPECT_NEAR(Driver::CenterOf(driver.Find(std::to_string(page))).x, 360, 1) << drag;
  }
}

TEST_F(ScreenTest, AChannelsSafeAreaIsAppliedOnce) {
  struct : IChannelScreen {
    std::string GetChannelName() override { return "harmony"; }
    // Just remembers the rect and leaves it unchanged, so the height checked below is not this
    // object's doing.
    void GetSafeArea(RectTransform* rect) override { panel = rect; }
    RectTransform* panel = nullptr;
  } channel;
  Template("Screen", R"({"ScreenCanvas": {}, "children": [{"anchor": "stretch", "SafeAreaAdapter": {}}]})")
      .Instantiate();
  // Several frames, so that applying the area again on a later frame would show in the log count.
  driver.RunFrames(3);
  ASSERT_NE(channel.panel, nullptr);
  EXPECT_NEAR(channel.panel->Size().y, 1543.5, 0.1);
  EXPECT_EQ(Logged("New safe area applied"), 1);
}

}  // namespace
}  // namespace orvane
