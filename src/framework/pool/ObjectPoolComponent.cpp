/*
 * Maps each class name to its pool and passes spawns, returns and releases on to it. A pool exists
 * only once `Create` has loaded its template, so callers must await that before they spawn.
 */
#include "framework/pool/ObjectPoolComponent.h"

#include "framework/GameEntry.h"

namespace orvane {

ORVANE_COMPONENT(ObjectPoolComponent);

Task<> ObjectPoolComponent::Create(std::string_view type, std::vector<std::string> customParentNames,
                                   int preLoadCount) {
  if (m_PoolDic.contains(type)) co_return;
  AssetRef<Template> asset = co_await GameEntry::Resource().LoadTemplate(std::string(type));
  // Checked again because another call for the same type may have added the pool during the load.
  if (m_PoolDic.contains(type)) co_return;
  m_PoolDic.emplace(
      type, std::make_shared<ObjectPool>(type, std::move(asset), Node(), customParentNames, preLoadCount));
}

std::shared_ptr<ObjectPool> ObjectPoolComponent::FindPool(std::string_view type) const {
  const auto found = m_PoolDic.find(type);
  if (found != m_PoolDic.end()) return found->second;
  Log::Error("ObjectPool is not exist.Type:{0}", type);
  return nullptr;
}

void ObjectPoolComponent::Unspawn(ObjectPoolBase* object, const UserData& info) {
  if (!object || !object->IsSpawned()) return;
  if (const auto pool = FindPool(object->m_PoolType)) pool->Unspawn(*object, info);
}

int ObjectPoolComponent::ActiveCount(std::string_view type) const {
  const auto pool = FindPool(type);
  if (!pool) return 0;
  // Counts only live handles, since a destroyed object's entry stays in the list until the pool's
  // next `Unspawn`.
  return static_cast<int>(std::ranges::count_if(pool->ActiveObjects(), &Handle<ObjectPoolBase>::Get));
}

void ObjectPoolComponent::Release(std::string_view type) {
  if (const auto pool = FindPool(type)) {
    // Erased first, so hooks that run during the release no longer find the pool; the local
    // pointer keeps it alive meanwhile.
    m_PoolDic.erase(type);
    pool->Release();
  }
}

void ObjectPoolComponent::ReleaseAll() {
  while (!m_PoolDic.empty()) Release(m_PoolDic.begin()->first);
}

}  // namespace orvane
