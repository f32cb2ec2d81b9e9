#pragma once

#include "framework/core/GameCoreComponent.h"
#include "framework/pool/ObjectPool.h"

namespace orvane {

// One pool for each pooled class. An operation on a pool that does not exist logs an error and does nothing.
class ObjectPoolComponent : public GameCoreComponent {
 public:
  // A forward declaration of T is enough to create and to release its pool.
  template <class T>
  Task<> CreateObjectPool(std::vector<std::string> customParentNameList, int preLoadCount) {
    return Create(TypeName<T>(), std::move(customParentNameList), preLoadCount);
  }
  template <class T>
  void Release() {
    Release(TypeName<T>());
  }
  void ReleaseAll();

  // The object starts far off the field; its OnShow or the caller places it.
  template <class T>
  T* Spawn(const UserData& info = {}, std::string_view customParent = {}) {
    const auto pool = FindPool(TypeName<T>());
    return pool ? dynamic_cast<T*>(pool->Spawn(info, customParent)) : nullptr;
  }
  // Back to the pool it came from. Nothing happens to one that is already back, or destroyed.
  void Unspawn(ObjectPoolBase* object, const UserData& info = {});

  template <class T>
  int GetAllActiveCount() const {
    return ActiveCount(TypeName<T>());
  }
  // The handed-out objects, in spawn order.
  template <class T>
  std::vector<Handle<T>> GetAllObjects() const {
    std::vector<Handle<T>> objects;
    if (const auto pool = FindPool(TypeName<T>())) {
      for (ObjectPoolBase* object : pool->ActiveObjects()) {
        if (T* typed = dynamic_cast<T*>(object)) objects.emplace_back(typed);
      }
    }
    return objects;
  }

 private:
  Task<> Create(std::string_view type, std::vector<std::string> customParentNames, int preLoadCount);
  void Release(std::string_view type);
  int ActiveCount(std::string_view type) const;
  // Shared, because an object's hook may release the pool that is calling it.
  std::shared_ptr<ObjectPool> FindPool(std::string_view type) const;

  std::map<std::string_view, std::shared_ptr<ObjectPool>> m_PoolDic;
};

}  // namespace orvane
