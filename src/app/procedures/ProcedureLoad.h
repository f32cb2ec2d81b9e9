#pragma once

#include "framework/procedures/ProcedureBase.h"
#include "host/tasks/Task.h"

namespace orvane {

// Prepares what the start screen needs and opens it. The screen asks for the next procedure.
class ProcedureLoad : public ProcedureBase {
 private:
  void OnEnter() override;
  Task<> Load();
};

}  // namespace orvane
