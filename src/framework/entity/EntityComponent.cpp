/*
 * Shows, hides and recycles entities, listed under their class name as active or unused. Showing
 * takes the first unused entity or else loads the template and instantiates it; hiding moves the
 * entity back to unused. The m_IsShown flag is set before OnShow runs, so an entity may hide
 * itself from within it. Active entities are ticked from OnFrame and not through
 * GameCoreEntry::Update.
 */
#include "framework/entity/EntityComponent.h"

#include "framework/GameEntry.h"
#include "framework/core/DepthGuard.h"

namespace orvane {
namespace {

// Also drops the entities that have been destroyed.
void Unlist(std::vector<Handle<EntityBase>>& list, const EntityBase* entity) {
  std::erase_if(list, [entity](const EntityBase* listed) { return !listed || listed == entity; });
}

}  // namespace

ORVANE_COMPONENT(EntityComponent);

EntityBase* EntityComponent::TakeUnused(Kind& kind) {
  Unlist(kind.unused, nullptr);
  if (kind.unused.empty()) return nullptr;
  EntityBase* entity = kind.unused.front();
  kind.unused.erase(kind.unused.begin());
  kind.active.emplace_back(entity);
  entity->m_IsShown = true;
  return entity;
}

Task<Handle<EntityBase>> EntityComponent::Show(std::string_view type, UserData info) {
  Kind& kind = m_Kinds[type];
  if (EntityBase* entity = TakeUnused(kind)) {
    entity->Node().SetPosition(Vec3(0));
    entity->OnShow(info);
    // OnShow may have hidden the entity again; activating it regardless would leave an entity
    // active that is listed as unused.
    entity->Node().SetActive(entity->m_IsShown);
    co_return entity;
  }
  // RecycleEntity can destroy the root along with the last entity, so it is made anew when needed.
  if (!kind.root) kind.root = SceneObject::Create(std::string(type), &Node());
  co_return co_await Load(type, kind.root, std::move(info));
}

Task<Handle<EntityBase>> EntityComponent::ShowUnder(std::string_view type, Handle<SceneObject> parent,
                                                    UserData info) {
  if (EntityBase* entity = TakeUnused(m_Kinds[type])) {
    entity->Node().SetParentKeepingWorldPose(parent);
    entity->Node().SetActive(true);
    entity->OnShow(info);
    co_return entity;
  }
  co_return co_await Load(type, parent, std::move(info));
}

Task<Handle<EntityBase>> EntityComponent::Load(std::string_view type, Handle<SceneObject> parent,
                                               UserData info) {
  Kind& kind = m_Kinds[type];
  // Lives in the coroutine until the load ends or throws, and so keeps RecycleEntity from
  // destroying the root that the new entity will go under.
  const DepthGuard loading(kind.loadingCount);
  // After the wait, a null parent could mean that none was given or that it was destroyed; only
  // the second cancels.
  const bool hasParent = parent;
  const AssetRef<Template> asset = co_await GameEntry::Resource().LoadTemplate(std::string(type));
  if (hasParent && !parent) throw TaskCancelled{};

  EntityBase* entity = asset->Instantiate<EntityBase>(parent);
  entity->m_EntityType = type;
  entity->m_IsShown = true;
  Unlist(kind.active, nullptr);
  kind.active.emplace_back(entity);
  entity->OnInit(info);
  entity->OnShow(info);
  co_return entity;
}

void EntityComponent::HideEntity(EntityBase* entity, const UserData& info) {
  // Clearing the flag within the test makes a second hide, or one from inside OnHide, return at
  // once.
  if (!entity || !entity->IsAlive() || !std::exchange(entity->m_IsShown, false)) return;
  entity->OnHide(info);
  entity->Node().SetActive(false);
  entity->Node().SetPosition(Vec3(0));
  Kind& kind = m_Kinds[entity->m_EntityType];
  Unlist(kind.active, entity);
  kind.unused.emplace_back(entity);
}

void EntityComponent::RecycleEntity(EntityBase* entity, const UserData& info) {
  if (!entity || !entity->IsAlive()) return;
  entity->m_IsShown = false;
  entity->OnRecycle(info);
  Kind& kind = m_Kinds[entity->m_EntityType];
  // Both lists are searched, since a shown or a hidden entity can be recycled.
  Unlist(kind.active, entity);
  Unlist(kind.unused, entity);
  entity->Node().Destroy();
  if (kind.root && kind.active.empty() && kind.unused.empty() && kind.loadingCount == 0) kind.root->Destroy();
}

void EntityComponent::OnFrame() {
  for (auto& [type, kind] : m_Kinds) {
    // By index: an update may show or hide entities.
    for (size_t i = 0; i < kind.active.size(); ++i) {
      if (EntityBase* entity = kind.active[i]) entity->OnUpdate();
    }
  }
}

}  // namespace orvane
