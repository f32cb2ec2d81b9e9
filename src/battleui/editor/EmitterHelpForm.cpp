/*
 * Passes the chosen emitter layout to the map builder that the form was opened with, then closes.
 */
#include "battleui/editor/EmitterHelpForm.h"

#include "battle/editor/EditorMapDrawer.h"

namespace orvane {

ORVANE_COMPONENT(EmitterHelpForm);

void EmitterHelpForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("createDefaultEmitterBtn", createDefaultEmitterBtn);
  fields.Required("createChangePosEmitterBtn", createChangePosEmitterBtn);
  fields.Required("createMovingEmitterBtn", createMovingEmitterBtn);
  fields.Required("closeBtn", closeBtn);
}

void EmitterHelpForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  createDefaultEmitterBtn->onClick.Add(this, [this] { Choose(EmitterType::Default); });
  createChangePosEmitterBtn->onClick.Add(this, [this] { Choose(EmitterType::ChangePos); });
  createMovingEmitterBtn->onClick.Add(this, [this] { Choose(EmitterType::Moving); });
  closeBtn->onClick.Add(this, [this] { Close(); });
}

void EmitterHelpForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // Read at each opening, as the builder may differ from the one of the time before; the buttons
  // are bound once, in OnInit, and look it up when clicked.
  m_MapDrawer = userData.AsObject<EditorMapDrawer>();
}

void EmitterHelpForm::Choose(EmitterType type) {
  // Without a builder the choice is dropped, but the form still closes.
  if (m_MapDrawer) m_MapDrawer->CreateEmitter(type);
  Close();
}

}  // namespace orvane
