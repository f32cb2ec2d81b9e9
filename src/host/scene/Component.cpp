/*
 * Takes components through their life and creates them by class name. Whether one runs follows
 * from three conditions: created, enabled and on an active node. RefreshRunning compares the
 * result with the last one and calls OnEnable or OnDisable only on a change.
 */
#include "host/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "host/core/Console.h"
#include "host/scene/Scene.h"

namespace orvane {
namespace {

auto& Factories() {
  // Built on first use, because components register during static initialisation, whose order
  // across source files is not fixed.
  static std::map<std::string_view, ComponentRegistry::Factory> factories;
  return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  m_IsEnabled = enabled;
  RefreshRunning();
}

void Component::RunCreateHook() {
  if (m_IsCreated || !IsAlive()) return;
  m_IsCreated = true;
  Console::Guard(m_Node->Name(), [this] { OnCreate(); });
}

void Component::RunDestroyHook() {
  // Clearing the flag first makes RefreshRunning see a stopped component, so OnDisable comes
  // before OnDestroy. One never created gets neither.
  if (!std::exchange(m_IsCreated, false)) return;
  RefreshRunning();
  Console::Guard(m_Node->Name(), [this] { OnDestroy(); });
}

void Component::RefreshRunning() {
  const bool running = m_IsCreated && m_IsEnabled && m_Node->IsActiveInHierarchy();
  if (running == m_IsRunning) return;
  // Set before the hook, so that a hook that calls SetEnabled compares against the new state.
  m_IsRunning = running;
  if (running) Scene::Get().Enlist(*this);
  Console::Guard(m_Node->Name(), [&] { running ? OnEnable() : OnDisable(); });
}

bool ComponentRegistry::Add(std::string_view typeName, Factory factory) {
  return Factories().emplace(typeName, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  const auto found = Factories().find(typeName);
  return found == Factories().end() ? nullptr : found->second();
}

std::string ComponentRegistry::NameOf(const Component& component) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = demangled.get();
  // Searches back from the first '<', so scopes in template arguments do not count: "a::B<c::D>"
  // gives "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace orvane
