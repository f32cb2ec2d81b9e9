#pragma once

#include "host/core/Service.h"
#include "host/scene/Component.h"

namespace orvane {

// Owns every scene object, and calls the components' hooks in the order in which they were enabled.
class Scene : public Service<Scene> {
 public:
  Scene();
  ~Scene();

  // The parent of the top objects; it is not itself part of the game.
  SceneObject& Root() const { return *m_Root; }
  static SceneObject* FindObject(std::string_view name) { return Get().Root().FindDescendant(name); }

  void RunPhysicsStepHooks();
  void RunFrameHooks();
  void NotifyFocusChanged(bool hasFocus);
  void NotifyApplicationPause(bool isPaused);
  void NotifyLowMemory();
  void NotifyQuit();
  void FreeDestroyed() { m_Destroyed.clear(); }
  // Destroys the top objects, the newest first.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;

  using ComponentHandles = std::vector<Handle<Component>>;

  void Enlist(Component& component);
  void Bury(std::unique_ptr<SceneObject> object) { m_Destroyed.push_back(std::move(object)); }
  void NotifyRunning(auto hook, auto... arguments);
  void RunStartHooks();
  void RunHooks(ComponentHandles& list, Component::RepeatedHook Component::* state,
                void (Component::*hook)());

  std::unique_ptr<SceneObject> m_Root;
  std::vector<std::unique_ptr<SceneObject>> m_Destroyed;
  ComponentHandles m_Unstarted;
  ComponentHandles m_FrameList;
  ComponentHandles m_PhysicsStepList;
  std::vector<Component*> m_Toggled;
};

}  // namespace orvane
