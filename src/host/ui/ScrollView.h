#pragma once

#include "host/scene/RectTransform.h"
#include "host/ui/Pointer.h"

namespace orvane {

// Lets the player drag and fling its content within a clipped viewport, springing back at the ends. Content
// that is smaller than the viewport rests at the top left. A drag across its axis is left to its ancestors.
class ScrollView final : public Component, public DragHandler {
 public:
  void DeclareFields(Fields& fields) override;

  RectTransform& ContentRect() const { return *m_Content; }
  RectTransform& Viewport() const { return *m_Viewport; }
  void SetAxes(bool horizontal, bool vertical);

  // (0, 0) shows the content's bottom left corner and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  // Also stops it moving.
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { m_Velocity = {}; }
  void ScrollByWheel(float notches);

  bool AcceptsDrag(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { m_IsDragged = false; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  Vec2 Axes() const { return Vec2(m_Horizontal, m_Vertical); }
  // The content's anchored positions at which it covers the viewport.
  Rect Range() const;

  Handle<RectTransform> m_Content;
  Handle<RectTransform> m_Viewport;
  bool m_Horizontal = false;
  bool m_Vertical = true;
  bool m_Inertia = true;

  bool m_IsDragged = false;
  Vec2 m_Grip;  // From the pointer to the content, in the viewport's units.
  Vec2 m_LastPosition;
  Vec2 m_Velocity;
};

}  // namespace orvane
