#pragma once

#include "config/Enums.h"
#include "framework/ui/GuiForm.h"

namespace orvane {

class EditorMapDrawer;

// Chooses the emitter layout of the edited map. Opened with its EditorMapDrawer.
class EmitterHelpForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void Choose(EmitterType type);

  Handle<Button> createDefaultEmitterBtn;
  Handle<Button> createChangePosEmitterBtn;
  Handle<Button> createMovingEmitterBtn;
  Handle<Button> closeBtn;

  Handle<EditorMapDrawer> m_MapDrawer;
};

}  // namespace orvane
