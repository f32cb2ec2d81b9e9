/*
 * Draws one sprite as a box around its pivot, placed by the object's transform.
 */
#include "host/draw/SpriteRenderer.h"

#include "host/draw/Painter.h"

namespace orvane {

ORVANE_COMPONENT(SpriteRenderer);

void SpriteRenderer::DeclareFields(Fields& fields) {
  FieldDrawable::DeclareFields(fields);
  fields.Optional("sprite", m_Sprite);
  fields.Optional("additive", m_Additive);
  fields.Optional("upright", m_Upright);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!m_Sprite) return;
  Affine placement = PixelsToWorld();
  // Keeps the position and the length of both axes but drops the rotation. Mirroring goes too, as
  // a length is not negative.
  if (m_Upright)
    placement = {{glm::length(placement.right), 0}, {0, glm::length(placement.up)}, placement.origin};
  painter.Place(placement);
  painter.Box(*m_Sprite, m_Sprite->AroundPivot(), painter.Shade(GetColor(), m_Additive));
}

}  // namespace orvane
