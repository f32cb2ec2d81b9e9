#pragma once

#include "framework/core/BaseComponent.h"
#include "framework/core/GameCoreException.h"
#include "framework/entity/EntityComponent.h"
#include "framework/events/EventComponent.h"
#include "framework/log/Log.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/procedures/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundExtension.h"
#include "framework/ui/UIComponent.h"

namespace orvane {

enum class ShutdownType { None, Restart, Quit };

// The game's way to the framework. Until `InitComponents` has run, asking for a component throws.
class GameEntry : public Component {
 public:
  static void InitComponents();
  static bool IsInitialized();

  static BaseComponent& Base();
  static EventComponent& Event();
  static ProcedureComponent& Procedure();
  static ResourceComponent& Resource();
  static SoundComponent& Sound();
  static UIComponent& UI();
  static EntityComponent& Entity();
  static ObjectPoolComponent& ObjectPool();

  // Destroys the framework, then starts it again or quits if asked to.
  static void Shutdown(ShutdownType type);

 private:
  void OnFocusChanged(bool hasFocus) override;
};

}  // namespace orvane
