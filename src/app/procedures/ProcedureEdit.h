#pragma once

#include "framework/procedures/ProcedureBase.h"

namespace orvane {

struct EditLevelEventArgs;

// The level editor: opens its form, and puts each map that the form asks for on the field.
class ProcedureEdit final : public ProcedureBase {
 private:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
  void OnEditLevel(const EditLevelEventArgs& e);
};

}  // namespace orvane
