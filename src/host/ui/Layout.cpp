/*
 * Plans a box for each child and then moves the children there. Arrange collects the children, has
 * the subclass's Plan fill the boxes, fits its own rect if asked to, and writes sizes and
 * positions. Plan must add one box per child in the same order, since Arrange pairs them by index.
 * Boxes are measured from the top left with y pointing up, so whatever lies lower has a more
 * negative y.
 */
#include "host/ui/Layout.h"

#include <glm/common.hpp>

#include "host/content/Fields.h"
#include "host/ui/CanvasStack.h"

namespace orvane {
namespace {

// Lines the children up along `axis`, rightwards or downwards, and aligns them across it.
Vec2 PlanLine(int axis, float spacing, Vec2 share, const std::vector<RectTransform*>& children,
              std::vector<Rect>& boxes) {
  const int across = 1 - axis;
  Vec2 whole;
  // The extent across has to be known before the first box is made, because each child is aligned
  // within it.
  for (const RectTransform* child : children) whole[across] = std::max(whole[across], child->Size()[across]);
  for (const RectTransform* child : children) {
    const Vec2 size = child->Size();
    // Spacing goes before every child but the first, so `boxes` must come in empty. Widths 50 and
    // 30 with spacing 10 start at 0 and 60 and take 90 in all.
    if (!boxes.empty()) whole[axis] += spacing;
    // Shares count from the bottom, so `1 - share.y` makes the distance count from the top. The
    // value along `axis` is meaningless here and is replaced next.
    Vec2 fromTopLeft = (whole - size) * Vec2(share.x, 1 - share.y);
    fromTopLeft[axis] = whole[axis];
    // A box's min is its bottom edge: 60 down with a height of 30 gives y from -90 to -60.
    const Vec2 min(fromTopLeft.x, -fromTopLeft.y - size.y);
    boxes.push_back({min, min + size});
    whole[axis] += size[axis];
  }
  return whole;
}

}  // namespace

ORVANE_COMPONENT(HorizontalLayout);
ORVANE_COMPONENT(VerticalLayout);
ORVANE_COMPONENT(GridLayout);
ORVANE_COMPONENT(IgnoreLayout);

void Layout::DeclareFields(Fields& fields) {
  fields.Optional("spacing", m_Spacing);
  fields.Optional("padding", m_Padding);
  fields.Optional("align", m_Alignment);
  fields.Optional("fit", m_Fit);
}

void Layout::OnEnable() { CanvasStack::Get().m_Layouts.push_back(this); }

void Layout::OnDisable() { std::erase(CanvasStack::Get().m_Layouts, this); }

Vec2 Layout::InnerSize() const {
  return Node().GetOrAddRect().Size() - Vec2(m_Padding.x + m_Padding.z, m_Padding.y + m_Padding.w);
}

void Layout::Arrange() {
  m_Children.clear();
  m_Boxes.clear();
  for (const auto& child : Node().Children()) {
    if (child->IsActiveSelf() && child->GetRect() && !child->Get<IgnoreLayout>())
      m_Children.push_back(child->GetRect());
  }
  // Planned before the rect is fitted, so a grid that counts its own columns does so from the old
  // width.
  const Vec2 whole = Plan(m_Children, m_Boxes);

  RectTransform& rect = Node().GetOrAddRect();
  const Vec2 padding(m_Padding.x + m_Padding.z, m_Padding.y + m_Padding.w);
  // Must precede the next step, which reads the new size.
  if (m_Fit != ContentFit::None) rect.SetSize(Fitted(m_Fit, rect.Size(), whole + padding));
  // Starts at the bottom left and climbs by the block's height to its top edge. In a 200 by 100
  // rect from (0, 0) without padding, a 100 by 40 block with shares of a half gets (50, 70).
  const Vec2 topLeft = rect.LocalRect().min + Vec2(m_Padding.x, m_Padding.w + whole.y) +
                       (InnerSize() - whole) * ShareOf(m_Alignment);
  for (size_t i = 0; i < m_Children.size(); ++i) {
    RectTransform& child = *m_Children[i];
    const Rect& box = m_Boxes[i];
    // The tolerance keeps rounding in the box's corners from resizing a child.
    if (glm::distance(child.Size(), box.Size()) > 0.01f) child.SetSize(box.Size());
    const Vec2 position = topLeft + box.min + box.Size() * child.Pivot();
    if (Vec2(child.Node().LocalPosition()) != position) child.Node().SetLocalPosition(position);
  }
}

Vec2 HorizontalLayout::Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const {
  return PlanLine(0, Spacing().x, ShareOf(m_Alignment), children, boxes);
}

Vec2 VerticalLayout::Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const {
  return PlanLine(1, Spacing().y, ShareOf(m_Alignment), children, boxes);
}

void GridLayout::DeclareFields(Fields& fields) {
  Layout::DeclareFields(fields);
  fields.Required("cellSize", m_CellSize);
  fields.Optional("columns", m_Columns);
  fields.Optional("rows", m_Rows);
  fields.Optional("centerLastRow", m_CenterLastRow);
}

void GridLayout::SetColumnCount(int columns) {
  m_Columns = columns;
  m_Rows = 0;
}

// Plan looks at the columns first, so they must be zero for the rows to count.
void GridLayout::SetRowCount(int rows) {
  m_Columns = 0;
  m_Rows = rows;
}

Vec2 GridLayout::Plan(const std::vector<RectTransform*>& children, std::vector<Rect>& boxes) const {
  const int count = static_cast<int>(children.size());
  if (count == 0) return {};
  // At least 1, so that the division below never meets a zero step.
  const Vec2 step = glm::max(m_CellSize + Spacing(), 1.0f);
  // The last cell needs no spacing after it, so one is added to the width: 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The 0.01 absorbs rounding.
  const int thatFit = static_cast<int>((InnerSize().x + Spacing().x + 0.01f) / step.x);
  // Rows round the columns up: 7 children in 3 rows need 3 columns.
  const int columns = std::clamp(m_Columns > 0 ? m_Columns
                                 : m_Rows > 0  ? (count + m_Rows - 1) / m_Rows
                                               : thatFit,
                                 1, count);
  for (int i = 0; i < count; ++i) {
    Vec2 min = Vec2(i % columns, -(i / columns)) * step - Vec2(0, m_CellSize.y);
    // With 7 children in 3 columns, the last one moves right by (3 - 1) / 2 = 1 step. A full last
    // row has remainder 0, and no index reaches `count`.
    if (m_CenterLastRow && i >= count - count % columns)
      min.x += step.x * static_cast<float>(columns - count % columns) / 2;
    boxes.push_back({min, min + m_CellSize});
  }
  return Vec2(columns, (count + columns - 1) / columns) * step - Spacing();
}

}  // namespace orvane
