/*
 * Runs the hooks of the components in a tree of objects under one root. Enlist puts a component on
 * the lists for what it wants; a frame or physics pass first starts the newcomers, then calls the
 * hook entry by entry, then drops entries that are gone, stopped or no longer want it. The
 * notifications use no list and walk the tree instead.
 */
#include "host/scene/Scene.h"

#include "host/core/Console.h"

namespace orvane {

Scene::Scene() : m_Root(new SceneObject("Scene")) {}

Scene::~Scene() { Clear(); }

void Scene::Clear() {
  while (m_Root->ChildCount() > 0) m_Root->Children().back()->Destroy();
  // Destroy only moves objects to m_Destroyed; this releases them.
  FreeDestroyed();
}

void Scene::Enlist(Component& component) {
  if (!component.m_IsStarted) m_Unstarted.emplace_back(&component);
  const auto list = [&component](ComponentHandles& handles, Component::RepeatedHook& hook) {
    // Without isListed, a component disabled and enabled again between two passes would be listed
    // twice and called twice.
    if (!hook.isWanted || hook.isListed) return;
    hook.isListed = true;
    handles.emplace_back(&component);
  };
  list(m_FrameList, component.m_Frame);
  list(m_PhysicsStepList, component.m_PhysicsStep);
}

void Scene::RunPhysicsStepHooks() {
  RunHooks(m_PhysicsStepList, &Component::m_PhysicsStep, &Component::OnPhysicsStep);
}

void Scene::RunFrameHooks() { RunHooks(m_FrameList, &Component::m_Frame, &Component::OnFrame); }

void Scene::RunStartHooks() {
  // A start hook may enable more components, which start in the same pass.
  for (size_t i = 0; i < m_Unstarted.size(); ++i) {
    Component* component = m_Unstarted[i];
    if (!component || !component->m_IsRunning || component->m_IsStarted) continue;
    // Set before the call, so a second entry for the same component is skipped by the test above.
    component->m_IsStarted = true;
    Console::Guard(component->Node().Name(), [component] { component->OnStart(); });
  }
  // This also drops components that were not running; they start only after Enlist has listed them
  // again.
  m_Unstarted.clear();
}

void Scene::RunHooks(ComponentHandles& list, Component::RepeatedHook Component::* state,
                     void (Component::*hook)()) {
  RunStartHooks();
  // Hooks may append to the list, hence the index, and the count taken beforehand leaves new
  // entries for the next pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component || !component->m_IsRunning || !component->m_IsStarted) continue;
    Console::Guard(component->Node().Name(), [=] { (component->*hook)(); });
  }
  std::erase_if(list, [state](Component* component) {
    if (!component) return true;
    Component::RepeatedHook& repeated = component->*state;
    // Clearing isListed for a dropped entry lets Enlist add the component again later.
    repeated.isListed = repeated.isWanted && component->m_IsRunning;
    return !repeated.isListed;
  });
}

void Scene::NotifyRunning(auto hook, auto... arguments) {
  for (Component* component : m_Root->GetAllInChildren<Component>()) {
    if (component->m_IsRunning)
      Console::Guard(component->Node().Name(), [=] { (component->*hook)(arguments...); });
  }
}

void Scene::NotifyFocusChanged(bool hasFocus) { NotifyRunning(&Component::OnFocusChanged, hasFocus); }
void Scene::NotifyApplicationPause(bool isPaused) { NotifyRunning(&Component::OnApplicationPause, isPaused); }
void Scene::NotifyLowMemory() { NotifyRunning(&Component::OnLowMemory); }
void Scene::NotifyQuit() { NotifyRunning(&Component::OnQuit); }

}  // namespace orvane
