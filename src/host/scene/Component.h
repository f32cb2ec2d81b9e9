#pragma once

#include "host/scene/SceneObject.h"

namespace orvane {

class Collider;
class Fields;

// A piece of behaviour on a scene object, which owns it. Override the hooks you need; what a hook throws is
// logged as unhandled and the frame goes on.
class Component : public Object {
 public:
  // Not available in the constructor.
  SceneObject& Node() const { return *m_Node; }

  bool IsEnabled() const { return m_IsEnabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return m_IsRunning; }
  bool RunsRoutines() const override { return m_Node && m_Node->IsActiveInHierarchy(); }

  // Names the fields that templates set; an override calls its base class first.
  virtual void DeclareFields(Fields&) {}

 protected:
  // Once, active or not, when every field of the template is bound. Children come before their parent.
  virtual void OnCreate() {}
  // Once, before the first frame or physics step in which it is active and enabled.
  virtual void OnStart() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A collider on this object has begun to overlap `other`.
  virtual void OnContact(Collider& /*other*/) {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  // The window was minimised or hidden, as a phone sends a game to the background, or it has come back.
  // Nothing else runs in between.
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  // The system asks for whatever can be loaded again.
  virtual void OnLayerChanged() {}
  virtual void OnLowMemory() {}
  // The game is about to shut down; everything still exists.
  virtual void OnQuit() {}

 private:
  friend class Physics;
  friend class Scene;
  friend class SceneObject;
  friend class Template;

  // The defaults take the component off the scene's lists, so only those that override them cost anything.
  virtual void OnFrame() { m_Frame.isWanted = false; }
  virtual void OnPhysicsStep() { m_PhysicsStep.isWanted = false; }

  struct RepeatedHook {
    bool isWanted = true;
    bool isListed = false;
  };

  void RunCreateHook();
  void RunDestroyHook();
  void RefreshRunning();

  SceneObject* m_Node = nullptr;
  bool m_IsEnabled = true;
  bool m_IsCreated = false;  // From OnCreate until OnDestroy.
  bool m_IsRunning = false;
  bool m_IsStarted = false;
  RepeatedHook m_Frame;
  RepeatedHook m_PhysicsStep;
};

// The component classes that templates can name.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static bool Add() {
    return Add(TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }
  // Null for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view typeName);
  // The class of the component, without its namespace.
  static std::string NameOf(const Component& component);

 private:
  static bool Add(std::string_view typeName, Factory factory);
};

}  // namespace orvane

// Put once in a component's source file.
#define ORVANE_COMPONENT(Class) \
  [[maybe_unused]] static const bool kIs##Class##Registered = ::orvane::ComponentRegistry::Add<Class>()
