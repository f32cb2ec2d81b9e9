#pragma once

#include "host/ui/Layout.h"
#include "host/ui/ScrollView.h"

namespace orvane {

enum class ScrollRectType { Horizontal, Vertical };

constexpr auto FieldNames(ScrollRectType) {
  return std::to_array<std::string_view>({"Horizontal", "Vertical"});
}

// Beside a scroll view whose content has a grid layout: makes it snap from page to page. Pages count from 1.
class ScrollRectAutoAdsorption : public Component, public DragHandler {
 public:
  void DeclareFields(Fields& fields) override;

  // Takes the content's active children as the pages and shows the first.
  void Init();
  int CurPage() const { return m_CurPage; }
  // The view glides there.
  void SetPage(int page) { m_CurPage = std::clamp(page, 1, std::max(TotalPage(), 1)); }
  int FindNearlyPage(float curNormalizedPos) const;
  // Shrinks the pages with their distance from the middle.
  void UpdateScale();

  bool AcceptsDrag(Vec2 travel) const override { return m_Layout && m_ScrollRect->AcceptsDrag(travel); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDisable() override { m_InDrag = false; }
  void OnFrame() override;
  bool IsHorizontal() const { return scrollRectType == ScrollRectType::Horizontal; }
  float Along(Vec2 vector) const { return IsHorizontal() ? vector.x : vector.y; }
  void ScrollTo(float position);
  int TotalPage() const { return static_cast<int>(m_EachPageNormalizedPos.size()); }

  ScrollRectType scrollRectType = ScrollRectType::Horizontal;
  bool canMultiPageSlide = false;
  bool useDynamicScale = false;
  float scaleCoe = 0.8f;

  int m_CurPage = 1;
  std::vector<float> m_EachPageNormalizedPos;
  Handle<ScrollView> m_ScrollRect;
  Handle<GridLayout> m_Layout;
  bool m_InDrag = false;
  float m_BeginDragPos = 0;
};

}  // namespace orvane
