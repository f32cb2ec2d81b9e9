#pragma once

#include "framework/procedures/ProcedureBase.h"
#include "host/tasks/Task.h"
#include "playerdata/awards/Awards.h"

namespace orvane {

// The lobby: books what the last battle won, flies it to the bars, and then shows the pop-ups that are due.
class ProcedureLobby final : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;
  Task<> Enter();
  Task<> FlyPassAwards(Awards awards);
  Task<> TryFlights();

  bool m_IsFirstEnter = true;
};

}  // namespace orvane
