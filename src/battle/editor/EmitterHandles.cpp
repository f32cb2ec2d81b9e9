/*
 * Passes drags of the grip to the map drawer, which moves the emitter, and keeps the grip above
 * it; OnShow must have supplied the drawer before the first OnDrag.
 */
#include "battle/editor/EmitterHandles.h"

#include "battle/editor/DragGrip.h"
#include "battle/editor/EditorMapDrawer.h"

namespace orvane {

ORVANE_COMPONENT(EmitterHelper);
ORVANE_COMPONENT(EmitterMovPosHelper);

void EmitterHelper::DeclareFields(Fields& fields) { fields.Required("grip", grip); }

void EmitterHelper::OnInit(const UserData&) { grip->onDrag.Add(this, &EmitterHelper::OnDrag); }

void EmitterHelper::OnShow(const UserData& info) { m_MapDrawer = info.AsObject<EditorMapDrawer>(); }

void EmitterHelper::OnDrag(Vec3 point) {
  m_MapDrawer->ChangeEmitterPos(point);
  DragGrip::Cover(Node(), point);
}

}  // namespace orvane
