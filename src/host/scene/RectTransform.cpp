/*
 * Lays out rectangles relative to their parents. Each setter ends in Refresh, which derives the
 * anchor origin and local rectangle and passes a changed rectangle on to the children.
 */
#include "host/scene/RectTransform.h"

namespace orvane {

void RectTransform::OnCreate() {
  // Children are created before their parent, so they first lay out against an empty rectangle;
  // once the parent is known here, its Refresh reaches them.
  Node().m_Rect = this;
  Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  m_AnchorMin = min;
  m_AnchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  m_Pivot = pivot;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  m_SizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::Stretch() {
  m_SizeDelta = {};
  SetAnchoredPosition({});
  SetAnchors({0, 0}, {1, 1});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = m_LocalRect;
  const SceneObject& node = Node();
  return {node.TransformPoint(min), node.TransformPoint({min.x, max.y}), node.TransformPoint(max),
          node.TransformPoint({max.x, min.y})};
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Node().Parent();
  return parent && parent->m_Rect ? parent->m_Rect->m_LocalRect : Rect{};
}

void RectTransform::Refresh() {
  SceneObject& node = Node();
  const Rect parent = ParentRect();
  const Vec2 origin = parent.min + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
  if (origin != node.m_AnchorOrigin) {
    node.m_AnchorOrigin = origin;
    node.MarkWorldStale();
  }

  const Vec2 size = AnchorSpan() + m_SizeDelta;
  // The pivot is the local origin: width 100 with pivot 0.25 spans -25 to 75.
  const Rect rect{-size * m_Pivot, size * (Vec2(1) - m_Pivot)};
  // Children depend on this rectangle alone, so an unchanged one ends the recursion.
  if (rect == m_LocalRect) return;
  m_LocalRect = rect;
  for (const auto& child : node.Children()) {
    if (child->m_Rect) child->m_Rect->Refresh();
  }
}

}  // namespace orvane
