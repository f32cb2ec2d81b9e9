#pragma once

#include "framework/procedures/ProcedureBase.h"
#include "host/tasks/Task.h"

namespace orvane {

// A battle: makes the pools, loads the player's current level and hands it to the controller.
class ProcedureGame final : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;
  Task<> LoadGame();
};

}  // namespace orvane
