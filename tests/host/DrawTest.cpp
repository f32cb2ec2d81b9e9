/*
 * Builds scenes from JSON and reads single pixels of a screenshot to check sorting, clipping,
 * fills, masks and strips. Animators, particles and sounds are checked by their state after a set
 * number of simulated seconds. Pixels count downwards from the top left while scene and UI
 * coordinates count upwards from the centre, which lies at pixel (360, 800).
 */
#include <fmt/core.h>

#include "host/audio/Audio.h"
#include "host/draw/Animator.h"
#include "host/draw/Particles.h"
#include "host/draw/SplineStrip.h"
#include "host/ui/HoleMask.h"
#include "support/EngineTest.h"

namespace orvane {
namespace {

class DrawTest : public EngineTest {
 protected:
  // "#RRGGBB" of a pixel, counted from the top left.
  std::string ColorAt(int x, int y) {
    const Bitmap shot = driver.GetEngine().Screenshot();
    // Four bytes per pixel, row after row: at a width of 720, pixel (1, 2) starts at byte 4 * (2 *
    // 720 + 1) = 5764. The fourth byte, alpha, is left out of the text.
    const uint8_t* pixel = &shot.rgba[4 * (y * shot.width + x)];
    return fmt::format("#{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
  }
};

TEST_F(DrawTest, SortsByOrderWithGroupsAsOneAndCanvasesOnTop) {
  // The children's orders of 100 and 99 count just inside the group. Against the green sprite the
  // group's own order decides: at -1 it lies behind, at 1 in front, with red on top of blue.
  Build(R"({"scale": 10, "children": [
      {"name": "Group", "SortingGroup": {"order": -1}, "children": [
        {"SpriteRenderer": {"sprite": "White", "color": "#FF0000", "order": 100}},
        {"SpriteRenderer": {"sprite": "White", "color": "#0000FF", "order": 99}}]},
      {"SpriteRenderer": {"sprite": "White", "color": "#00FF00"}}]})");
  EXPECT_EQ(ColorAt(360, 800), "#00FF00");
  Get<SortingGroup>("Group").SetSortingOrder(1);
  EXPECT_EQ(ColorAt(360, 800), "#FF0000");

  // Even at order -5 the canvas covers sprites of order 1. Blue at 0.2 over red gives 255 * 0.8 =
  // 204 (CC) red and 255 * 0.2 = 51 (33) blue. The clip is 20 high, so 20 pixels below the centre
  // the large image is cut off.
  BuildUi(R"({"size": 20, "Canvas": {"order": -5}, "ClipRect": {}, "CanvasGroup": {"alpha": 0.2},
              "children": [{"size": 500, "Image": {"color": "#0000FF"}}]})");
  EXPECT_EQ(ColorAt(360, 800), "#CC0033");
  EXPECT_EQ(ColorAt(360, 820), "#FF0000");
}

TEST_F(DrawTest, FillsAndHolesShowTheRightParts) {
  BuildUi(R"({"size": 400, "Image": {"color": "#FF0000", "fill": 0.25, "fillFrom": "clockwise"}},
             {"size": 400, "Image": {"color": "#00FF00", "fill": 0.25, "fillFrom": "bottom"}},
             {"name": "Mask", "HoleMask": {"color": "#0000FF"}})");
  // A clockwise quarter fills the upper right, so a point at the upper left stays black. The
  // bottom quarter of a 400 high image covers rows 900 to 1000, which includes 950.
  EXPECT_EQ(ColorAt(400, 700), "#FF0000");
  EXPECT_EQ(ColorAt(320, 700), "#000000");
  EXPECT_EQ(ColorAt(320, 950), "#00FF00");

  HoleMask& mask = Get<HoleMask>("Mask");
  // The centre (40, 100) is pixel (400, 700). The check at row 650 is 50 away, outside the radius
  // of 30, and shows the mask's colour.
  mask.SetCenter({40, 100});
  mask.SetRadius(30);
  EXPECT_EQ(ColorAt(400, 700), "#FF0000");
  EXPECT_EQ(ColorAt(400, 650), "#0000FF");
  mask.SetShape(HoleMask::Shape::Rectangle);
  // Pixel (320, 950) is (-40, -150) from the centre, which lies inside this rectangle.
  mask.SetRectangle({-100, -200, 0, -100});
  EXPECT_EQ(ColorAt(320, 950), "#00FF00");
  EXPECT_EQ(ColorAt(0, 0), "#0000FF");
}

TEST_F(DrawTest, AStripFollowsItsCurveAndItsEdits) {
  auto* strip = Build(R"({"SplineStrip": {"style": {"layers": [{"sprite": "White"}]}}})")->Get<SplineStrip>();
  // Both tangents pull upwards, so the curve passes well above the centre and leaves that pixel
  // black.
  strip->SetPoints({{.position = {-2, 0, 0}, .rightTangent = {0, 4, 0}},
                    {.position = {2, 0, 0}, .leftTangent = {0, 4, 0}}});
  EXPECT_EQ(ColorAt(360, 800 - 368), "#FFFFFF");
  EXPECT_EQ(ColorAt(360, 800), "#000000");
  // Without tangents the strip runs straight through the centre. It has been drawn once already,
  // so the edit must rebuild it.
  strip->SetPoints({{.position = {-2, 0, 0}}, {.position = {2, 0, 0}}});
  EXPECT_EQ(ColorAt(360, 800), "#FFFFFF");
}

TEST_F(DrawTest, AnimatorChainsLoopsAndReverses) {
  SceneObject* object = Build(R"({"children": [{"name": "Arm"}], "Animator": {"play": "In", "states": {
      "In": {"duration": 0.5, "next": "Spin", "tracks": [{"property": "scale", "keys": [[0, 0], [0.5, 2]]}]},
      "Spin": {"loop": true, "tracks": [{"target": "Arm", "property": "x", "keys": [[0, 0], [1, 100]]}]}}}})");
  Animator& animator = *object->Get<Animator>();
  // The first key is in force before the test has run a single frame.
  EXPECT_EQ(object->LocalScale(), Vec2(0));
  driver.RunSeconds(0.6f);
  // Spin has no scale track, so the last scale of In remains.
  EXPECT_EQ(object->LocalScale(), Vec2(2));
  EXPECT_EQ(animator.State(), "Spin");

  object->SetActive(false);
  // Spin repeats every second, so 3.25 is 0.25 into a round. A quarter second at speed -2 goes
  // back 0.5, past the start to 0.75, where x is 75. The Play made while inactive has to survive
  // the activation.
  animator.Play("Spin", 3.25f);
  animator.SetSpeed(-2);
  object->SetActive(true);
  driver.RunSeconds(0.25f);
  EXPECT_NEAR(object->Child(0)->LocalPosition().x, 75, 0.1);

  // With no Play in between, waking the object starts again at the state named by "play".
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator.State(), "In");
}

TEST_F(DrawTest, StoppedParticlesLiveOutTheirTimeAndLeaveTheGamesDiceAlone) {
  auto* snow = Build(R"({"Particles": {"sprites": ["White"], "rate": 30, "loop": true, "lifetime": 0.5}})")
                   ->Get<Particles>();
  driver.RunSeconds(2);
  snow->Stop();
  // Particles live for 0.5 seconds: 0.3 after the stop some remain, at 0.6 the last is gone.
  driver.RunSeconds(0.3f);
  EXPECT_TRUE(snow->IsPlaying());
  driver.RunSeconds(0.3f);
  EXPECT_FALSE(snow->IsPlaying());
  // The shared generator still gives the first value of its seed, so the particles drew nothing
  // from it.
  EXPECT_EQ(Random::Value(), RandomStream(driver.GetOptions().seed).Value());
}

TEST_F(EngineTest, WithoutADeviceASoundStillLastsItsLength) {
  const auto clip = Content::LoadNow<AudioClip>("sound_1");
  // Guards the offsets below, which start close to the clip's end.
  ASSERT_GT(clip->seconds, 5);
  AudioAgent once, high, looping;
  once.Play(clip, {.startSeconds = clip->seconds - 1});
  // Two seconds of sound at double pitch last one second, as long as the clip started one second
  // before its end. Both still play at 0.9 and are over at 1.1.
  high.Play(clip, {.startSeconds = clip->seconds - 2, .pitch = 2});
  looping.Play(clip, {.loop = true, .startSeconds = clip->seconds - 1});
  driver.RunSeconds(0.9f);
  EXPECT_TRUE(once.IsPlaying() && high.IsPlaying());
  driver.RunSeconds(0.2f);
  EXPECT_FALSE(once.IsPlaying() || high.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
}

}  // namespace
}  // namespace orvane
