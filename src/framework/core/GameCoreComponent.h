#pragma once

#include "host/scene/Component.h"

namespace orvane {

// A service of the framework. It sits on the "GameCore" template and registers with `GameCoreEntry`, which
// ticks it and shuts it down.
class GameCoreComponent : public Component {
 public:
  // Higher ticks earlier.
  virtual int Priority() const { return 0; }
  // Lower shuts down earlier.
  virtual int ShutdownPriority() const { return Priority(); }
  virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void Shutdown() {}

 protected:
  void OnCreate() override;
};

}  // namespace orvane
