/*
 * Gives game code one static way to the framework's components. InitComponents looks them up in
 * GameCoreEntry and keeps the handles in g_Components, which the accessors dereference. Shutdown
 * destroys the base component's scene object and, for a restart, instantiates the "GameCore"
 * template a frame later. The new components are different objects, so InitComponents has to run
 * again before the accessors work after a restart.
 */
#include "framework/GameEntry.h"

#include "framework/core/GameCoreEntry.h"
#include "host/content/Template.h"
#include "host/core/PerRun.h"
#include "host/engine/Application.h"

namespace orvane {
namespace {

// InitComponents fills these by position, so a new field needs its lookup at the same place in the
// list there.
struct Components {
  Handle<BaseComponent> base;
  Handle<EventComponent> event;
  Handle<ProcedureComponent> procedure;
  Handle<ResourceComponent> resource;
  Handle<SoundComponent> sound;
  Handle<UIComponent> ui;
  Handle<EntityComponent> entity;
  Handle<ObjectPoolComponent> objectPool;
};

PerRun<Components> g_Components;

// The old objects hold on to their services until they are freed, at the end of the frame.
Task<> RestartNextFrame() {
  co_await NextFrame();
  Content::LoadNow<Template>("GameCore")->Instantiate();
}

}  // namespace

ORVANE_COMPONENT(GameEntry);

void GameEntry::InitComponents() {
  *g_Components = {
      GameCoreEntry::GetComponent<BaseComponent>(),      GameCoreEntry::GetComponent<EventComponent>(),
      GameCoreEntry::GetComponent<ProcedureComponent>(), GameCoreEntry::GetComponent<ResourceComponent>(),
      GameCoreEntry::GetComponent<SoundComponent>(),     GameCoreEntry::GetComponent<UIComponent>(),
      GameCoreEntry::GetComponent<EntityComponent>(),    GameCoreEntry::GetComponent<ObjectPoolComponent>(),
  };
}

bool GameEntry::IsInitialized() { return g_Components->base; }

BaseComponent& GameEntry::Base() { return *g_Components->base; }
EventComponent& GameEntry::Event() { return *g_Components->event; }
ProcedureComponent& GameEntry::Procedure() { return *g_Components->procedure; }
ResourceComponent& GameEntry::Resource() { return *g_Components->resource; }
SoundComponent& GameEntry::Sound() { return *g_Components->sound; }
UIComponent& GameEntry::UI() { return *g_Components->ui; }
EntityComponent& GameEntry::Entity() { return *g_Components->entity; }
ObjectPoolComponent& GameEntry::ObjectPool() { return *g_Components->objectPool; }

void GameEntry::Shutdown(ShutdownType type) {
  // Indexed by the enum's value, so the names must keep the order of ShutdownType: Restart is 1
  // and logs "Restart".
  constexpr std::string_view kTypeNames[] = {"None", "Restart", "Quit"};
  Log::Info("Shutdown Game Core ({0})...", kTypeNames[static_cast<int>(type)]);
  // Asks GameCoreEntry rather than Base(), which throws before InitComponents has run. With no
  // base component registered, there is nothing to destroy.
  if (auto* base = GameCoreEntry::GetComponent<BaseComponent>()) base->Node().Destroy();
  // Not awaited, so Shutdown returns before the new framework exists.
  if (type == ShutdownType::Restart) RestartNextFrame();
  if (type == ShutdownType::Quit) Application::Quit();
}

void GameEntry::OnFocusChanged(bool hasFocus) {
  // The window can gain or lose focus while the launch is still loading the tables.
  if (!SoundExtension::IsInitialized()) return;
  if (hasFocus) {
    Log::Info("Application Focus");
    SoundExtension::PlaySound(SoundType::LobbyMusic);
  } else {
    Log::Info(" Application Lost Focus");
    SoundExtension::StopSound(SoundType::LobbyMusic);
  }
}

}  // namespace orvane
