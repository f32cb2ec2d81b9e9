/*
 * Turns a scroll view into a pager. OnCreate finds the view and its grid and fixes the axis; Init
 * then records a normalised position for each page and sizes the content. Drags only choose the
 * current page, and OnFrame glides the view towards it. Init has to be called again when children
 * are added, removed or switched on or off, as the positions are not updated otherwise.
 */
#include "framework/screen/ScrollRectAutoAdsorption.h"

#include "host/content/Fields.h"
#include "host/core/Console.h"

namespace orvane {
namespace {

constexpr float kGlideSharePerFrame = 0.2f;
constexpr float kMaxShrink = 0.5f;

}  // namespace

ORVANE_COMPONENT(ScrollRectAutoAdsorption);

void ScrollRectAutoAdsorption::DeclareFields(Fields& fields) {
  fields.Optional("scrollRectType", scrollRectType);
  fields.Optional("canMultiPageSlide", canMultiPageSlide);
  fields.Optional("useDynamicScale", useDynamicScale);
  fields.Optional("scaleCoe", scaleCoe);
}

void ScrollRectAutoAdsorption::OnCreate() {
  m_ScrollRect = Node().Get<ScrollView>();
  m_Layout = m_ScrollRect->ContentRect().Node().Get<GridLayout>();
  if (!m_Layout) return Console::Error("No grid layout was found under the content of " + Node().Name());
  IsHorizontal() ? m_Layout->SetRowCount(1) : m_Layout->SetColumnCount(1);
  m_ScrollRect->SetAxes(IsHorizontal(), !IsHorizontal());
}

void ScrollRectAutoAdsorption::Init() {
  if (!m_Layout) return;
  RectTransform& content = m_ScrollRect->ContentRect();
  const auto pageCount = std::ranges::count_if(content.Node().Children(), &SceneObject::IsActiveSelf);
  // The gaps between pages, held at 0 when there are none.
  const float steps = static_cast<float>(std::max<ptrdiff_t>(pageCount - 1, 0));
  m_CurPage = 1;
  m_EachPageNormalizedPos.clear();
  for (int page = 0; page < pageCount; ++page) {
    const float share = page == 0 ? 0 : static_cast<float>(page) / steps;
    // A vertical view has its first page at 1. Three pages give 0, 0.5, 1 across and 1, 0.5, 0
    // down.
    m_EachPageNormalizedPos.push_back(IsHorizontal() ? share : 1 - share);
  }

  // Cells of 300 with a spacing of 20 and three pages give a travel of 640.
  const float travel = Along(m_Layout->CellSize() + m_Layout->Spacing()) * steps;
  const float height = m_ScrollRect->Viewport().Size().y;
  content.SetSizeDelta(IsHorizontal() ? Vec2(travel, height) : Vec2(0, height + travel));
  ScrollTo(IsHorizontal() ? 0 : 1);
}

// On a tie the earlier page wins, and with no pages the result is 1.
int ScrollRectAutoAdsorption::FindNearlyPage(float curNormalizedPos) const {
  const auto nearest = std::ranges::min_element(
      m_EachPageNormalizedPos, {}, [=](float page) { return std::abs(page - curNormalizedPos); });
  return static_cast<int>(nearest - m_EachPageNormalizedPos.begin()) + 1;
}

void ScrollRectAutoAdsorption::OnBeginDrag(const PointerEvent& event) {
  m_InDrag = true;
  m_BeginDragPos = Along(event.position);
}

void ScrollRectAutoAdsorption::OnEndDrag(const PointerEvent& event) {
  m_InDrag = false;
  const int nearest = FindNearlyPage(Along(m_ScrollRect->NormalizedPosition()));
  // Positive towards later pages: a drag from x 500 to x 300 gives 200. On the vertical axis a
  // growing y is forwards.
  const float forwards = (Along(event.position) - m_BeginDragPos) * (IsHorizontal() ? -1.0f : 1.0f);
  if (canMultiPageSlide) {
    SetPage(nearest);
  } else if (nearest != m_CurPage && forwards != 0) {
    // One page at most, however far the drag went: from page 1 to near page 3 still gives 2. If
    // the nearest page is the current one, the view glides back.
    SetPage(m_CurPage + (forwards > 0 ? 1 : -1));
  }
}

void ScrollRectAutoAdsorption::OnFrame() {
  if (!m_Layout || TotalPage() == 0) return;
  if (!m_InDrag) {
    // Each frame covers a fifth of what is left: from 0 towards 1 it passes 0.2, then 0.36. The
    // index is in range because Init and SetPage keep m_CurPage between 1 and the page count.
    ScrollTo(Lerp(Along(m_ScrollRect->NormalizedPosition()), m_EachPageNormalizedPos[m_CurPage - 1],
                  kGlideSharePerFrame));
  }
  if (useDynamicScale) UpdateScale();
}

void ScrollRectAutoAdsorption::ScrollTo(float position) {
  m_ScrollRect->SetNormalizedPosition(IsHorizontal() ? Vec2(position, 0) : Vec2(0, position));
}

void ScrollRectAutoAdsorption::UpdateScale() {
  for (const auto& page : m_ScrollRect->ContentRect().Node().Children()) {
    const float distance = glm::distance(Vec2(page->Position()), Vec2(Node().Position()));
    // With a scaleCoe of 0.8, a distance of 0.25 gives a scale of 0.8, and from 0.625 on it stays
    // at 0.5.
    page->SetLocalScale(1 - std::min(kMaxShrink, scaleCoe * distance));
  }
}

}  // namespace orvane
