#pragma once

#include <deque>
#include <map>

#include "framework/pool/ObjectPoolBase.h"
#include "host/content/Template.h"

namespace orvane {

// The objects of one pooled class, all below one root.
class ObjectPool {
 public:
  using Objects = std::vector<Handle<ObjectPoolBase>>;

  ObjectPool(std::string_view objectType, AssetRef<Template> asset, SceneObject& parent,
             const std::vector<std::string>& customParentNames, int preLoadCount);

  ObjectPoolBase* Spawn(const UserData& info, std::string_view customParent);
  void Unspawn(ObjectPoolBase& object, const UserData& info);
  // Destroys every object, handed out or not, and the root.
  void Release();

  // In spawn order.
  const Objects& ActiveObjects() const { return m_ActiveObjects; }

 private:
  ObjectPoolBase* Instantiate();
  ObjectPoolBase* TakeWaiting();

  std::string_view m_ObjectType;
  AssetRef<Template> m_Template;
  Objects m_ActiveObjects;
  std::deque<Handle<ObjectPoolBase>> m_Objects;  // Those made in advance, then the returned ones in order.
  Handle<SceneObject> m_Parent;
  std::map<std::string, Handle<SceneObject>, std::less<>> m_CustomParent;
};

}  // namespace orvane
