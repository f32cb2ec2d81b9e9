/*
 * Keeps the run's list of framework components, sorted on insertion, and passes the frame tick and
 * the shutdown on to them. The list holds handles, which read as null once their object is
 * destroyed, so the loops test each entry before using it. Shutdown empties the list first and
 * clears the reference pools last.
 */
#include "framework/core/GameCoreEntry.h"

#include <map>

#include "framework/core/ReferencePool.h"
#include "framework/log/Log.h"
#include "host/core/Console.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

PerRun<std::vector<Handle<GameCoreComponent>>> g_Components;

}  // namespace

void GameCoreEntry::RegisterComponent(GameCoreComponent* component) {
  if (!component) return Log::Error("Game Core component is invalid.");
  if (GetComponent(typeid(*component))) {
    return Log::Error("Game Core component type '{0}' is already exist.",
                      ComponentRegistry::NameOf(*component));
  }
  const auto isLower = [component](GameCoreComponent* other) {
    return other && other->Priority() < component->Priority();
  };
  // Goes before the first component of lower priority and so after its equals: with 7, 0, 0 in the
  // list, a 3 lands second and another 0 lands last.
  g_Components->insert(std::ranges::find_if(*g_Components, isLower), component);
}

GameCoreComponent* GameCoreEntry::GetComponent(const std::type_info& type) {
  for (GameCoreComponent* component : *g_Components) {
    if (component && typeid(*component) == type) return component;
  }
  return nullptr;
}

GameCoreComponent* GameCoreEntry::GetComponent(std::string_view typeName) {
  for (GameCoreComponent* component : *g_Components) {
    if (component && ComponentRegistry::NameOf(*component) == typeName) return component;
  }
  return nullptr;
}

void GameCoreEntry::Update(float elapseSeconds, float realElapseSeconds) {
  // By index: a tick may register a component or shut everything down.
  for (size_t i = 0; i < g_Components->size(); ++i) {
    if (GameCoreComponent* component = (*g_Components)[i])
      component->Update(elapseSeconds, realElapseSeconds);
  }
}

void GameCoreEntry::Shutdown() {
  std::multimap<int, Handle<GameCoreComponent>> byPriority;
  // The list is emptied before anything is shut down, so a nested Shutdown has no component to
  // repeat.
  for (GameCoreComponent* component : std::exchange(*g_Components, {})) {
    if (component) byPriority.emplace(-component->ShutdownPriority(), component);
  }
  // Negated keys read backwards give ascending shutdown priority: 7, 0 and -1 become -7, 0 and 1,
  // and run as -1, 0, 7. Among equals, the one later in the list goes first.
  for (auto last = byPriority.rbegin(); last != byPriority.rend(); ++last) {
    if (last->second) Console::Guard("the shutdown", [last] { last->second->Shutdown(); });
  }
  ReferencePool::ClearAll();
}

}  // namespace orvane
