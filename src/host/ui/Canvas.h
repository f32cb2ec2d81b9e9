#pragma once

#include <optional>

#include "host/scene/RectTransform.h"

namespace orvane {

// Draws its object and what lies below it, in hierarchy order. Every canvas, nested or not, is sorted by its
// own order; among equals the later in the hierarchy covers. The outermost one must be a ScreenCanvas.
class Canvas : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

 protected:
  void OnCreate() override { Node().GetOrAddRect(); }

 private:
  int m_SortingOrder = 0;
};

// The root of a user interface: it makes its rect cover the screen, in design pixels, on the canvas plane.
class ScreenCanvas final : public Canvas {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

// What an object's ancestors do to the way it is drawn and hit.
struct CanvasState {
  Color tint;
  Affine distortion;         // In world space; for drawing only.
  std::optional<Rect> clip;  // In screen points.
  bool blocksRaycasts = true;
};

// A component that changes how its object and everything below it is drawn or hit.
class CanvasEffect : public Component {
 public:
  virtual void Affect(CanvasState& state) const = 0;
};

// Fades a whole branch, or takes it out of the pointer's reach. An invisible branch can still be hit.
class CanvasGroup final : public CanvasEffect {
 public:
  void DeclareFields(Fields& fields) override;

  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha; }
  bool IsInteractable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { m_Interactable = interactable; }
  void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

  void Affect(CanvasState& state) const override;

 private:
  float m_Alpha = 1;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
};

// Hides whatever reaches outside its rect, from the eye and from the pointer.
class ClipRect final : public CanvasEffect {
 public:
  void Affect(CanvasState& state) const override;
};

// The smallest upright box of screen points around a UI object's rect.
Rect ScreenBounds(const RectTransform& rect);

}  // namespace orvane
