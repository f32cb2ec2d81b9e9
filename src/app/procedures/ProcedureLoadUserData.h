#pragma once

#include "framework/procedures/ProcedureBase.h"
#include "host/tasks/Task.h"

namespace orvane {

// Loads the player's save and goes on to the lobby.
class ProcedureLoadUserData : public ProcedureBase {
 private:
  void OnEnter() override;
  Task<> Load();
};

}  // namespace orvane
