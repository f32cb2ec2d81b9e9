#pragma once

#include <map>

#include "framework/core/GameCoreComponent.h"
#include "framework/entity/EntityBase.h"
#include "host/tasks/Task.h"

namespace orvane {

// Keeps entities by class: shown ones are ticked, hidden ones wait for reuse, the first hidden first. The
// scene owns them, and one that is destroyed with its parent is forgotten.
class EntityComponent : public GameCoreComponent {
 public:
  // Under the class's own root; a reused entity is first moved to the origin.
  template <class T>
  Task<Handle<T>> ShowEntity(UserData info = {}) {
    return Typed<T>(Show(TypeName<T>(), std::move(info)));
  }
  // Under `parent`; a reused entity keeps its place. The task is cancelled if the parent ends meanwhile.
  template <class T>
  Task<Handle<T>> ShowEntity(SceneObject* parent, UserData info) {
    return Typed<T>(ShowUnder(TypeName<T>(), parent, std::move(info)));
  }
  // Always a new one.
  template <class T>
  Task<Handle<T>> LoadEntity(SceneObject* parent, UserData info) {
    return Typed<T>(Load(TypeName<T>(), parent, std::move(info)));
  }

  // Nothing happens to an entity that is not shown.
  void HideEntity(EntityBase* entity, const UserData& info = {});
  void RecycleEntity(EntityBase* entity, const UserData& info = {});

 private:
  using AnyEntity = Handle<EntityBase>;

  struct Kind {
    std::vector<AnyEntity> active;
    std::vector<AnyEntity> unused;
    Handle<SceneObject> root;
    int loadingCount = 0;
  };

  template <class T>
  Task<Handle<T>> Typed(Task<AnyEntity> shown) {
    const AnyEntity entity = co_await shown;
    co_return dynamic_cast<T*>(entity.Get());
  }

  Task<AnyEntity> Show(std::string_view type, UserData info);
  Task<AnyEntity> ShowUnder(std::string_view type, Handle<SceneObject> parent, UserData info);
  Task<AnyEntity> Load(std::string_view type, Handle<SceneObject> parent, UserData info);
  EntityBase* TakeUnused(Kind& kind);
  void OnFrame() override;

  std::map<std::string_view, Kind> m_Kinds;  // Never shrinks, so references to a kind stay valid.
};

}  // namespace orvane
