/*
 * Hands out instances of one template and takes them back for reuse. An object waits in
 * `m_Objects`, moves to `m_ActiveObjects` in `Spawn`, and returns to the end of the queue in
 * `Unspawn`. Both lists hold handles, which turn null when an object is destroyed elsewhere, so
 * the code skips or drops such entries.
 */
#include "framework/pool/ObjectPool.h"

#include "framework/GameEntry.h"

namespace orvane {
namespace {

constexpr Vec3 kParkedPosition{100, 100, 100};

void Park(SceneObject& object) {
  object.SetActive(false);
  object.SetPosition(kParkedPosition);
}

}  // namespace

ObjectPool::ObjectPool(std::string_view objectType, AssetRef<Template> asset, SceneObject& parent,
                       const std::vector<std::string>& customParentNames, int preLoadCount)
    : m_ObjectType(objectType),
      m_Template(std::move(asset)),
      m_Parent(SceneObject::Create(std::string(objectType), &parent)) {
  for (int i = 0; i < preLoadCount; ++i) m_Objects.emplace_back(Instantiate());
  for (const std::string& name : customParentNames)
    m_CustomParent[name] = SceneObject::Create(name, m_Parent);
}

ObjectPoolBase* ObjectPool::Instantiate() {
  auto* object = m_Template->Instantiate<ObjectPoolBase>(m_Parent);
  object->m_PoolType = m_ObjectType;
  Park(object->Node());
  return object;
}

ObjectPoolBase* ObjectPool::TakeWaiting() {
  ObjectPoolBase* object = nullptr;
  // The pop also runs after a live object is found, which takes it off the queue. With null, A, B
  // waiting, null and A are popped, A is returned and B stays.
  for (; !object && !m_Objects.empty(); m_Objects.pop_front()) object = m_Objects.front();
  return object;
}

ObjectPoolBase* ObjectPool::Spawn(const UserData& info, std::string_view customParent) {
  SceneObject* parent = m_Parent;
  if (const auto found = m_CustomParent.find(customParent); found != m_CustomParent.end()) {
    parent = found->second;
  } else if (!customParent.empty()) {
    // Only logged: the object is still spawned, under the root.
    Log::Error("ObjectPool '{0}' has no parent '{1}'.", m_ObjectType, customParent);
  }

  ObjectPoolBase* object = TakeWaiting();
  if (!object) object = Instantiate();
  m_ActiveObjects.emplace_back(object);
  object->m_IsSpawned = true;
  object->m_Args = info;
  object->Node().SetParent(parent);
  object->Node().SetActive(true);
  if (!std::exchange(object->m_IsInitialized, true)) object->OnInit(info);
  object->OnShow(info);
  return object;
}

void ObjectPool::Unspawn(ObjectPoolBase& object, const UserData& info) {
  // A second return stops here; otherwise the object would be queued twice and handed to two
  // users.
  if (!std::exchange(object.m_IsSpawned, false)) return;
  std::erase_if(m_ActiveObjects,
                [&object](const ObjectPoolBase* active) { return !active || active == &object; });
  object.OnHide(info);
  Park(object.Node());
  // Cleared only after `OnHide`, which may still read `Args()`.
  object.m_Args = {};
  m_Objects.emplace_back(&object);
}

void ObjectPool::Release() {
  GameEntry::Resource().UnloadAsset(std::move(m_Template));
  // Objects may have been moved out from under the root.
  Objects objects = std::exchange(m_ActiveObjects, {});
  objects.insert(objects.end(), m_Objects.begin(), m_Objects.end());
  m_Objects.clear();
  for (ObjectPoolBase* object : objects) {
    if (!object) continue;
    // Makes a later `Unspawn` of this object do nothing.
    object->m_IsSpawned = false;
    object->Node().Destroy();
  }
  if (m_Parent) m_Parent->Destroy();
}

}  // namespace orvane
