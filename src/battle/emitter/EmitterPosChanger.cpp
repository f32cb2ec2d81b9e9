/*
 * Marks a place as free or taken and passes a tap on to the emitter. OnClick calls
 * Emitter::ChangePos, which comes back through SetColliderEnable to free the old spot and take
 * this one.
 */
#include "battle/emitter/EmitterPosChanger.h"

#include "battle/emitter/Emitter.h"
#include "host/content/Fields.h"
#include "host/physics/Collider.h"

namespace orvane {

ORVANE_COMPONENT(EmitterPosChanger);

void EmitterPosChanger::DeclareFields(Fields& fields) {
  fields.Required("collider", m_Collider2D);
  fields.Required("freeMark", freeMark);
}

void EmitterPosChanger::OnShow(const UserData& info) {
  m_Emitter = info.AsObject<Emitter>();
  SetColliderEnable(true);
}

bool EmitterPosChanger::IsColliderEnable() const { return m_Collider2D->IsEnabled(); }

void EmitterPosChanger::SetColliderEnable(bool enabled) {
  // Collider and mark change together, so a spot looks free exactly when it can be touched.
  m_Collider2D->SetEnabled(enabled);
  freeMark->SetActive(enabled);
}

void EmitterPosChanger::OnClick() {
  if (m_Emitter) m_Emitter->ChangePos(*this);
}

}  // namespace orvane
