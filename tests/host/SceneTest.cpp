/*
 * Checks scene objects built from JSON templates: their hooks, handles, rects, template errors,
 * overrides and physics contacts, and at the end a path walked by distance. Probe writes each hook
 * to the console, and the tests compare the resulting log, which makes the order of calls visible.
 * Toucher records contacts in the same way, but in a list of its own. Objects from one template
 * refer to each other by name, and those names become handles before a test sees them.
 */
#include "host/content/Template.h"
#include "host/core/Signal.h"
#include "host/curves/SmoothPath.h"
#include "host/scene/RectTransform.h"
#include "support/SimulationTest.h"

namespace orvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Logs its hooks.
struct Probe : Component {
  // Ties the JSON keys to the members. A template without a tag is refused, while the other two
  // may be left out.
  void DeclareFields(Fields& fields) override {
    fields.Optional("others", others);
    fields.Optional("asset", asset);
    fields.Required("tag", tag);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // Needs the tag already filled in when the create hook runs, since each log entry starts with
  // it.
  void Note(std::string hook) const { Console::Info(tag + " " + hook); }

  std::string tag;
  std::vector<Handle<Probe>> others;
  AssetRef<TextAsset> asset;
};
// Templates name Probe as a key; Toucher is only ever added from code.
ORVANE_COMPONENT(Probe);

struct Toucher : Component {
  void OnContact(Collider& other) override {
    touched.push_back(other.Node().Name());
    // The name is recorded first, so even the contact that ends the object is seen.
    if (isFragile) Node().Destroy();
  }

  std::vector<std::string> touched;
  bool isFragile = false;
};

// The template's name appears in its errors and also names a root that has no name of its own, so
// "Sample" can be used as a reference to the root.
SceneObject* Instantiate(std::string_view json) { return Template("Sample", json).Instantiate(); }

SceneObject* NewCircle(std::string name, Layer layer, Vec2 position) {
  SceneObject* object = SceneObject::Create(std::move(name));
  object->SetLayer(layer);
  object->SetPosition(position);
  object->Add<CircleCollider>();
  return object;
}

using SceneTest = SimulationTest;

TEST_F(SceneTest, HooksRunInOrderAndHandlesEndWithTheObject) {
  SceneObject* root = Instantiate(R"({"Probe": {"tag": "a", "others": ["B"]},
      "children": [{"name": "B", "active": false, "Probe": {"tag": "b"}}]})");
  // B's create hook runs before its parent's, and an inactive object gets only create and destroy.
  // On the way out the parent goes first.
  const Handle<Probe> child = root->Get<Probe>()->others.at(0);
  Signal<> signal;
  // Tied to the child's life: the emit after the destruction must not reach it.
  signal.Add(child.Get(), [] { FAIL(); });
  RunFrames(1);
  root->Destroy();
  EXPECT_THAT(log, ElementsAre("b create", "a create", "a enable", "a start", "a frame", "a disable",
                               "a destroy", "b destroy"));

  // A new object may take over the freed slots, and the old handle must not mistake it for the
  // child.
  SceneObject::Create("Reuses the slots")->Add<Toucher>();
  signal.Emit();
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Note(""), std::logic_error);
}

TEST_F(SceneTest, RectsAndPosesFollowTheirParents) {
  SceneObject* root = Instantiate(R"({"size": [200, 100], "scale": 2, "children": [
      {"name": "Bar", "anchor": "stretch-top", "size": [-20, 10], "children": [
        {"name": "End", "anchor": "right", "position": [-5, 0]}]}]})");
  SceneObject* end = root->FindDescendant("End");
  // Bar is 200 - 20 = 180 wide and centred on the top edge at y 50. End lies 5 inside its right
  // edge, at (85, 50), which the root's scale doubles. Widening the root to 400 gives (190 - 5) *
  // 2 = 370, without a frame in between.
  EXPECT_EQ(end->Position(), Vec3(170, 100, 0));
  root->GetRect()->SetSize({400, 100});
  EXPECT_EQ(end->Position(), Vec3(370, 100, 0));

  root->SetRotation(90);
  end->SetParentKeepingWorldPose(nullptr);
  // The quarter turn takes (370, 100) to (-100, 370), and leaving the parent must not move it.
  EXPECT_NEAR(glm::distance(end->Position(), Vec3(-100, 370, 0)), 0, 1e-3);
}

TEST_F(SceneTest, AFaultyTemplateNamesItselfAndTheFieldAndLeavesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Probe": )", "parse error"},
      {R"({"Prob": {}})", "no component 'Prob'"},
      {R"({"Probe": {}})", "'tag' is missing"},
      {R"({"Probe": {"tga": ""}})", "no field 'tga'"},
      {R"({"Probe": {"tag": 1}})", "Probe.tag: expected a text"},
      {R"({"Probe": {"tag": "", "others": ["X"]}})", "others[0]: there is no object 'X'"},
      {R"({"Probe": {"tag": "", "others": ["X"]}, "children": [{"name": "X"}]})", "'X' has no Probe"},
      {R"({"Probe": {"tag": "", "others": ["X"]}, "children": [{"name": "X"}, {"name": "X"}]})", "several"},
      {R"({"Probe": {"tag": "", "asset": "Lost"}})", "asset: there is no asset 'Lost'"},
      {R"({"include": "Lost"})", "include: there is no asset 'Lost'"},
      {R"({"overrides": {"X": {}}})", "X: there is no such object"},
      {R"({"children": [{"name": "X", "postion": [0, 0]}]})", "X.postion"},
      {R"({"children": [3]})", "expected an object"},
  };
  for (const auto& [json, problem] : cases) {
    EXPECT_THAT([&] { Instantiate(json); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("'Sample'"), HasSubstr(problem))));
  }
  // Whatever a failed template had built is gone again, and no hook of it ever ran.
  EXPECT_EQ(Scene::Get().Root().ChildCount(), 0);
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(SceneTest, OverridesMergeAndFieldPathsAreFollowed) {
  SceneObject* root = Instantiate(R"({"Probe": {"tag": "a", "others": ["B"]},
      "children": [{"name": "B", "Probe": {"tag": "b", "others": [".", "Sample"]}}],
      "overrides": {"B": {"Probe": {"tag": "c"}}}})");
  // The override replaces B's tag alone; its others survive, as the next path needs them.
  EXPECT_EQ(root->Child(0)->Get<Probe>()->tag, "c");
  // From the root to B, then to B's second entry, which is the root again. An index past the end
  // gives null instead of throwing.
  EXPECT_EQ(Fields::Follow(root, ".others[0].others[1]"), root->Get<Probe>());
  EXPECT_EQ(Fields::Follow(root, ".others[1]"), nullptr);
}

TEST_F(SceneTest, ContactsComeOnEntryNearestFirst) {
  Physics::LetMeet("Shot", "Ball");
  NewCircle("far", "Ball", {0.9f, 0});
  NewCircle("near", "Ball", {0, 0.4f});
  NewCircle("clear", "Ball", {0.8f, 0.8f});
  NewCircle("other", "Wall", {0, 0});
  SceneObject* shot = NewCircle("shot", "Shot", {0, 0});
  Toucher* toucher = shot->Add<Toucher>();
  RunFrames(3);
  // The circles have radius 0.5 and touch below a distance of 1: 0.4 and 0.9 do, 1.13 does not.
  // The wall overlaps too, but its layer was never paired with Shot. Three frames still report
  // each contact once, nearest first although "far" was made first.
  EXPECT_THAT(toucher->touched, ElementsAre("near", "far"));

  // Switched on over an overlap, and destroyed by its first contact.
  toucher->touched.clear();
  toucher->isFragile = true;
  shot->SetActive(false);
  // Switching off and on makes the old overlaps count as new entries.
  shot->SetActive(true);
  simulation.Update(Time::kPhysicsStep);
  EXPECT_THAT(toucher->touched, ElementsAre("near"));

  std::vector<RayHit> hits;
  Physics::Raycast({5, 0}, {-1, 0}, 100, 2, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->Node().Name(), "far");
  // The ray comes from the right and meets the edge of "far" at 0.9 + 0.5.
  EXPECT_NEAR(hits[0].point.x, 1.4f, 1e-4);
}

TEST(SmoothPathTest, IsWalkedByDistance) {
  std::vector<Vec3> halfCircle;
  for (int degrees = 0; degrees <= 180; degrees += 10) halfCircle.emplace_back(UnitVector(degrees) * 2.0f, 0);
  const SmoothPath path(halfCircle, 40);
  EXPECT_NEAR(path.Length(), 2 * kPi, 0.01);
  // On a radius of 2, a distance of π / 2 covers π / 4, which is 45 degrees. Distances before the
  // start or past the end are held to the end points.
  EXPECT_NEAR(AngleOf(path.PositionAt(path.ToNative(kPi / 2))), 45, 0.1);
  EXPECT_EQ(path.PositionAt(path.ToNative(-1)), halfCircle.front());
  EXPECT_EQ(path.PositionAt(path.ToNative(100)), halfCircle.back());
}

}  // namespace
}  // namespace orvane
