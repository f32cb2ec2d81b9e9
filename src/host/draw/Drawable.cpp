/*
 * Keeps the Stage's lists of field drawables and sorting groups in step with what is enabled, and
 * supplies the serials that order equals by age.
 */
#include "host/draw/Drawable.h"

#include "host/draw/Sprite.h"
#include "host/draw/Stage.h"

namespace orvane {

ORVANE_COMPONENT(SortingGroup);

void Drawable::DeclareFields(Fields& fields) { fields.Optional("color", m_Color); }

Sortable::Sortable() : m_Serial(++Stage::Get().m_LastSerial) {}

void FieldDrawable::DeclareFields(Fields& fields) {
  Drawable::DeclareFields(fields);
  fields.Optional("order", m_SortingOrder);
}

void FieldDrawable::OnEnable() {
  auto& drawables = Stage::Get().m_Drawables;
  m_StageIndex = drawables.size();
  drawables.push_back(this);
}

// The last drawable fills the freed slot, so removal needs no search: when A leaves A, B, C, C
// moves to index 0. Its stored index must change too, or its own removal would hit the wrong
// entry.
void FieldDrawable::OnDisable() {
  auto& drawables = Stage::Get().m_Drawables;
  drawables.back()->m_StageIndex = m_StageIndex;
  drawables[m_StageIndex] = drawables.back();
  drawables.pop_back();
}

Affine FieldDrawable::PixelsToWorld() const {
  const Affine& world = Node().LocalToWorld();
  const float pixel = Node().GetRect() ? 1 : 1 / Sprite::kPixelsPerFieldUnit;
  return {world.right * pixel, world.up * pixel, world.origin};
}

void SortingGroup::DeclareFields(Fields& fields) { fields.Optional("order", m_SortingOrder); }

void SortingGroup::OnEnable() { Stage::Get().m_Groups[&Node()] = this; }

void SortingGroup::OnDisable() { Stage::Get().m_Groups.erase(&Node()); }

}  // namespace orvane
