/*
 * Sizes the root rect of the interface and turns component settings into changes of the
 * CanvasState that ancestors hand down. Enabled screen canvases register themselves as the roots
 * from which CanvasStack walks the hierarchy. Clips are kept as upright boxes in screen points,
 * which ScreenBounds works out.
 */
#include "host/ui/Canvas.h"

#include <glm/common.hpp>

#include "host/content/Fields.h"
#include "host/draw/Camera.h"
#include "host/engine/Screen.h"
#include "host/ui/CanvasStack.h"

namespace orvane {

ORVANE_COMPONENT(Canvas);
ORVANE_COMPONENT(ScreenCanvas);
ORVANE_COMPONENT(CanvasGroup);
ORVANE_COMPONENT(ClipRect);

void Canvas::DeclareFields(Fields& fields) { fields.Optional("order", m_SortingOrder); }

void ScreenCanvas::OnCreate() {
  RectTransform& rect = Node().GetOrAddRect();
  rect.SetPivot(Vec2(0.5f));
  rect.SetSize(Screen::DesignSize());
  Node().SetPosition(Vec3(0, 0, Camera::kCanvasZ));
  Node().SetLocalScale(1 / Camera::kPixelsPerCanvasUnit);
}

void ScreenCanvas::OnEnable() { CanvasStack::Get().m_Roots.push_back(this); }

void ScreenCanvas::OnDisable() { std::erase(CanvasStack::Get().m_Roots, this); }

void CanvasGroup::DeclareFields(Fields& fields) {
  fields.Optional("alpha", m_Alpha);
  fields.Optional("interactable", m_Interactable);
  fields.Optional("blocksRaycasts", m_BlocksRaycasts);
}

void CanvasGroup::Affect(CanvasState& state) const {
  // Alphas multiply down the branch: 0.5 within 0.5 leaves 0.25.
  state.tint.a *= Clamp01(m_Alpha);
  state.blocksRaycasts &= m_BlocksRaycasts;
}

void ClipRect::Affect(CanvasState& state) const {
  const Rect own = ScreenBounds(Node().GetOrAddRect());
  const Rect outer = state.clip.value_or(Screen::SafeArea());
  const Vec2 min = glm::max(own.min, outer.min);
  // Rects that do not meet give an empty clip, not a negative one: 0 to 10 within 20 to 30 becomes
  // 20 to 20.
  state.clip = Rect{min, glm::max(min, glm::min(own.max, outer.max))};
}

Rect ScreenBounds(const RectTransform& rect) {
  const Affine toScreen = Camera::CanvasView() * rect.Node().LocalToWorld();
  const Vec2 center = toScreen.Apply(rect.LocalRect().Center()), half = glm::abs(rect.Size()) / 2.0f;
  // Adding the absolute axes covers any rotation: a 100 by 20 rect turned by 90 degrees reaches 10
  // across and 50 up.
  const Vec2 reach = glm::abs(toScreen.right) * half.x + glm::abs(toScreen.up) * half.y;
  return {center - reach, center + reach};
}

}  // namespace orvane
