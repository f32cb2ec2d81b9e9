/*
 * Checks how entities, pooled objects and assets are handed out, reused and let go. The components
 * append their callbacks to a trace that stays with the object, so a reused object shows its
 * earlier life in the text and a new one begins with a single "init". The fixture adds the
 * templates and launches the game, and Await runs frames until a load is done.
 */
#include "host/draw/Sprite.h"
#include "host/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

template <class Base>
struct Traced : Base {
  void OnInit(const UserData&) override { trace += "init "; }
  // The info passed to a show must be an int, as As<int>() reads it here.
  void OnShow(const UserData& info) override { trace += fmt::format("show{} ", info.As<int>()); }
  void OnHide(const UserData&) override { trace += "hide "; }

  std::string trace;
};

struct Tower : Traced<EntityBase> {
  void OnUpdate() override { ++updates; }
  int updates = 0;
};
ORVANE_COMPONENT(Tower);

struct Spark : Traced<ObjectPoolBase> {};
ORVANE_COMPONENT(Spark);

// Has neither a template nor a component registration, so showing it must fail.
struct Ghost : EntityBase {};

class ObjectsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    AddTemplates({{"Tower", R"({"Tower": {}})"}, {"Spark", R"({"Spark": {}})"}});
    Launch();
  }

  template <class T>
  T Await(Task<T> task) {
    // Loads finish over frames, so the result is read once the task is done; a failed load reaches
    // the caller as an exception.
    driver.RunUntil([&] { return task.IsDone(); }, "a task");
    return task.Result();
  }
  Handle<Tower> Show(int info) { return Await(GameEntry::Entity().ShowEntity<Tower>(info)); }
};

TEST_F(ObjectsTest, EntitiesAreReusedInTheOrderTheyWereHidden) {
  const auto first = Show(1);
  const auto second = Show(2);
  second->Node().SetPosition(Vec3(5));
  second->Hide();
  // A repeated Hide is ignored: the trace holds one "hide" and the entity does not wait for reuse
  // twice.
  second->Hide();
  first->Hide();
  // The entity hidden first comes back first, here second and not first.
  EXPECT_EQ(Show(3), second);
  driver.RunFrames(3);
  EXPECT_EQ(second->trace, "init show2 hide show3 ");
  // Reuse puts the position back from 5 to 0.
  EXPECT_EQ(second->Node().Position(), Vec3(0));
  // Three frames give three updates to the shown entity and none to the hidden one.
  EXPECT_EQ(second->updates, 3);
  EXPECT_EQ(first->updates, 0);

  GameEntry::Entity().RecycleEntity(first);
  GameEntry::Entity().RecycleEntity(second);
  EXPECT_EQ(Scene::FindObject("Tower"), nullptr);
  // Recycling destroyed both objects, so this trace starts afresh.
  EXPECT_EQ(Show(4)->trace, "init show4 ");
}

TEST_F(ObjectsTest, EntitiesEndWithTheirParent) {
  SceneObject* parent = SceneObject::Create("Map");
  const auto loading = GameEntry::Entity().ShowEntity<Tower>(parent, 1);
  // The load is still under way when its parent goes, which cancels it.
  parent->Destroy();
  driver.RunFrames(3);
  EXPECT_TRUE(loading.IsCancelled());

  parent = SceneObject::Create("Map");
  Await(GameEntry::Entity().ShowEntity<Tower>(parent, 2))->Hide();
  parent->Destroy();
  // The hidden Tower died with its parent and must not be offered again, so a new one is made.
  EXPECT_EQ(Show(3)->trace, "init show3 ");
  EXPECT_THROW(Await(GameEntry::Entity().ShowEntity<Ghost>()), std::runtime_error);
}

TEST_F(ObjectsTest, APoolHandsOutPreloadedThenReturnedThenNewObjects) {
  ObjectPoolComponent& pools = GameEntry::ObjectPool();
  Await(pools.CreateObjectPool<Spark>({"Red"}, 2));
  const Handle<Spark> first = pools.Spawn<Spark>(1, "Red");
  EXPECT_EQ(first->Node().Parent()->Name(), "Red");
  pools.Unspawn(first);
  // Returning an object twice must not put it into the pool twice, or two later spawns would share
  // it.
  pools.Unspawn(first);
  EXPECT_FALSE(first->Node().IsActiveSelf());
  // The second preloaded object goes out before the returned one. The third spawn gets first back,
  // with its history, and the fourth finds the pool empty and makes a new object.
  EXPECT_EQ(pools.Spawn<Spark>(2)->trace, "init show2 ");
  EXPECT_EQ(pools.Spawn<Spark>(3)->trace, "init show1 hide show3 ");
  EXPECT_EQ(pools.Spawn<Spark>(4)->trace, "init show4 ");
  // Creating the pool again leaves the existing one and its three active objects alone.
  Await(pools.CreateObjectPool<Spark>({}, 0));
  EXPECT_EQ(pools.GetAllActiveCount<Spark>(), 3);

  // Release destroys this object even though it no longer hangs under the pool's parent.
  first->Node().SetParent(nullptr);
  pools.Release<Spark>();
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(pools.Spawn<Spark>(5), nullptr);
  EXPECT_EQ(Logged("ObjectPool is not exist.Type:Spark"), 1);
}

TEST_F(ObjectsTest, AssetsAreKeptUntilUnloaded) {
  ResourceComponent& resources = GameEntry::Resource();
  EXPECT_EQ(Await(resources.LoadAsset<Sprite>("NoSuchAsset")), nullptr);
  // "Tower" exists but is no Sprite: a wrong type throws, while a missing asset gives null.
  EXPECT_THROW(Await(resources.LoadAsset<Sprite>("Tower")), std::runtime_error);
  // A weak pointer, so the test itself does not keep the asset alive and what remains is held by
  // the component.
  const std::weak_ptr asset = Await(resources.LoadAsset<Template>("Tower"));
  resources.ForceUnloadUnusedAssets();
  EXPECT_EQ(resources.LoadAssetSync<Template>("Tower"), asset.lock());
  resources.UnloadAsset(asset.lock());
  EXPECT_TRUE(asset.expired());
}

}  // namespace
}  // namespace orvane
