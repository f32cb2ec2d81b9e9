#pragma once

#include "framework/procedures/ProcedureBase.h"
#include "host/tasks/Task.h"

namespace orvane {

// The entrance: opens the framework to the game, loads the tables and starts the music.
class ProcedureLaunch : public ProcedureBase {
  void OnEnter() override;
  Task<> Launch();
};

}  // namespace orvane
