#pragma once

#include "host/scene/RectTransform.h"
#include "host/ui/Alignment.h"

namespace orvane {

// Places its active children, in order, every frame before drawing; inner layouts come before outer ones.
class Layout : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  Vec2 Spacing() const { return m_Spacing; }
  // For when the places are needed before the frame's end.
  void Arrange();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Gives each child its box, in a space whose origin is the top left of them all, and returns their whole
  // size.
  virtual Vec2 Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const = 0;
  Vec2 InnerSize() const;

  Alignment m_Alignment = Alignment::Center;

 private:
  Vec2 m_Spacing;
  Vec4 m_Padding;  // Left, top, right, bottom.
  ContentFit m_Fit = ContentFit::None;
  std::vector<RectTransform*> m_Children;
  std::vector<Rect> m_Boxes;
};

// A row from left to right; the children keep their sizes.
class HorizontalLayout final : public Layout {
  Vec2 Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const override;
};

// A column from top to bottom; the children keep their sizes.
class VerticalLayout final : public Layout {
  Vec2 Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const override;
};

// Rows of cells of one size, which the children take.
class GridLayout final : public Layout {
 public:
  void DeclareFields(Fields& fields) override;

  Vec2 CellSize() const { return m_CellSize; }
  // With neither, a row holds as many cells as fit.
  void SetColumnCount(int columns);
  void SetRowCount(int rows);

 private:
  Vec2 Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const override;

  Vec2 m_CellSize{100, 100};
  int m_Columns = 0;
  int m_Rows = 0;
  bool m_CenterLastRow = false;
};

// Beside a child of a layout: leaves that child alone.
class IgnoreLayout final : public Component {};

}  // namespace orvane
