#pragma once

#include "host/scene/Component.h"

namespace orvane {

class Painter;

// A component that shows something. On an object with a rect it is drawn by its canvas, in hierarchy order.
class Drawable : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { m_Color.a = alpha; }

  // Must not change anything the game can see: a run is the same whether or not it is drawn.
  virtual void Draw(Painter& painter) const = 0;

 private:
  Color m_Color;
};

// Something with a place in the field's drawing order. Higher orders cover lower; among equals, the newer
// covers.
class Sortable {
 public:
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

 protected:
  Sortable();
  ~Sortable() = default;

  int m_SortingOrder = 0;

 private:
  friend class Stage;

  uint32_t m_Serial;
};

// A drawable of the field, which lies under all canvases.
class FieldDrawable : public Drawable, public Sortable {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The object's placement, scaled so that one unit is a design pixel.
  Affine PixelsToWorld() const;

 private:
  friend class Stage;

  size_t m_StageIndex = 0;
};

// Sorts everything on and below its object as one; within it their own orders count.
class SortingGroup final : public Component, public Sortable {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orvane
