#pragma once

#include <array>

#include "host/scene/Component.h"

namespace orvane {

// Gives an object a rectangle that follows its parent's. Anchors are fractions of the parent's rectangle; the
// size is the span between them plus the size delta; the pivot is the point of the rectangle at the object's
// position, which SceneObject::AnchoredPosition measures from the anchors.
class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return m_AnchorMin; }
  Vec2 AnchorMax() const { return m_AnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_Pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 AnchoredPosition() const { return Node().AnchoredPosition(); }
  void SetAnchoredPosition(Vec2 position) { Node().SetAnchoredPosition(position); }

  Vec2 Size() const { return m_LocalRect.Size(); }
  // Sets the size delta that gives this size.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // Covers the parent.
  void Stretch();

  // Around the pivot, in the object's own units.
  const Rect& LocalRect() const { return m_LocalRect; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  friend class SceneObject;

  void OnCreate() override;
  Rect ParentRect() const;
  Vec2 AnchorSpan() const { return (m_AnchorMax - m_AnchorMin) * ParentRect().Size(); }
  void Refresh();

  Vec2 m_AnchorMin{0.5f, 0.5f};
  Vec2 m_AnchorMax{0.5f, 0.5f};
  Vec2 m_Pivot{0.5f, 0.5f};
  Vec2 m_SizeDelta;
  Rect m_LocalRect;
};

}  // namespace orvane
