/*
 * Reads the hit settings and tests screen points in the object's local space, so that rotation and
 * scale are accounted for.
 */
#include "host/ui/Graphic.h"

#include "host/content/Fields.h"
#include "host/draw/Camera.h"

namespace orvane {

ORVANE_COMPONENT(HitArea);

void Graphic::DeclareFields(Fields& fields) {
  Drawable::DeclareFields(fields);
  fields.Optional("raycast", m_RaycastTarget);
  fields.Optional("hitPadding", m_HitPadding);
}

bool Graphic::Contains(Vec2 screenPoint) const {
  const Affine& world = Node().LocalToWorld();
  // An axis scaled to nothing leaves no inverse to map the point with.
  if (world.right == Vec2(0) || world.up == Vec2(0)) return false;
  const Rect& rect = GetRect().LocalRect();
  return Rect{rect.min - m_HitPadding, rect.max + m_HitPadding}.Contains(
      Camera::ScreenToLocal(Node(), screenPoint));
}

}  // namespace orvane
