/*
 * Walks the hierarchy below each screen canvas and flattens it into one sheet of drawables per
 * canvas, each with the state its ancestors give it. Sheets are then sorted by canvas order, and
 * drawing goes through them from back to front. AppendHits reads a sheet the other way round, so
 * the frontmost graphic comes first. Layouts are registered separately and arranged by their depth
 * in the hierarchy.
 */
#include "host/ui/CanvasStack.h"

#include "host/draw/Camera.h"
#include "host/draw/Painter.h"
#include "host/ui/Graphic.h"
#include "host/ui/Layout.h"

namespace orvane {
namespace {

constexpr size_t kNoSheet = SIZE_MAX;

// Keeps the order of equals without allocating; the lists are short.
template <class Items, class Key>
void InsertionSort(Items& items, Key key) {
  for (auto next = items.begin(); next != items.end(); ++next) {
    // The upper bound lies behind equal keys, so an entry never passes an equal one: for keys 1,
    // 0, 1 only the 0 moves.
    std::rotate(std::ranges::upper_bound(items.begin(), next, key(*next), {}, key), next, next + 1);
  }
}

}  // namespace

Font& CanvasStack::GetFont() { return m_Font ? *m_Font : m_Font.emplace(); }

void CanvasStack::ArrangeLayouts() {
  m_LayoutsByDepth.clear();
  for (Layout* layout : m_Layouts) {
    int depth = 0;
    for (const SceneObject* object = &layout->Node(); object; object = object->Parent()) ++depth;
    m_LayoutsByDepth.emplace_back(depth, layout);
  }
  // Negated depth puts the deepest first, so nested layouts are arranged before those around them.
  InsertionSort(m_LayoutsByDepth, [](const auto& entry) { return -entry.first; });
  for (const auto& [depth, layout] : m_LayoutsByDepth) layout->Arrange();
}

void CanvasStack::Draw(Painter& painter) {
  const Affine view = Camera::CanvasView();
  for (const Sheet* sheet : Collect()) {
    for (const auto& [drawable, state] : sheet->items) {
      // Invisible items are skipped only here; they stay in the sheet and can still be hit.
      if (state.tint.a * drawable->Alpha() <= 0) continue;
      if (state.clip && std::min(state.clip->Width(), state.clip->Height()) < 1) continue;
      painter.SetView(view * state.distortion);
      painter.SetTint(state.tint);
      painter.SetClip(state.clip);
      drawable->Draw(painter);
    }
  }
  painter.SetClip(std::nullopt);
}

const std::vector<const CanvasStack::Sheet*>& CanvasStack::Collect() {
  m_SheetCount = 0;
  for (const ScreenCanvas* root : m_Roots) Collect(root->Node(), kNoSheet, {});
  m_Sorted.clear();
  // Pointers are taken only after the whole walk, because growing m_Sheets can move its elements.
  for (size_t i = 0; i < m_SheetCount; ++i) m_Sorted.push_back(&m_Sheets[i]);
  InsertionSort(m_Sorted, [](const Sheet* sheet) { return sheet->canvas->SortingOrder(); });
  return m_Sorted;
}

void CanvasStack::Collect(const SceneObject& object, size_t sheet, CanvasState state) {
  // This pass ends before any drawable is stored, so effects reach the object's own drawables
  // whatever the order of its components.
  for (const auto& component : object.Components()) {
    if (const auto* effect = dynamic_cast<const CanvasEffect*>(component.get())) {
      if (effect->IsEnabled()) effect->Affect(state);
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      // A disabled canvas hides its whole branch, nested canvases included.
      if (!canvas->IsEnabled()) return;
      sheet = m_SheetCount++;
      if (sheet == m_Sheets.size()) m_Sheets.emplace_back();
      m_Sheets[sheet].canvas = canvas;
      // Clearing keeps the capacity from earlier walks.
      m_Sheets[sheet].items.clear();
    }
  }
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (drawable && drawable->IsEnabled() && object.GetRect())
      m_Sheets[sheet].items.push_back({drawable, state});
  }
  for (const auto& child : object.Children()) {
    // The state is passed by value, so changes made in one child's branch do not leak into its
    // siblings.
    if (child->IsActiveSelf()) Collect(*child, sheet, state);
  }
}

void CanvasStack::AppendHits(const Sheet& sheet, Vec2 point, std::vector<RaycastHit>& hits) {
  for (int depth = static_cast<int>(sheet.items.size()) - 1; depth >= 0; --depth) {
    const auto& [drawable, state] = sheet.items[depth];
    const auto* graphic = dynamic_cast<const Graphic*>(drawable);
    if (!graphic || !graphic->IsRaycastTarget() || !state.blocksRaycasts) continue;
    if ((state.clip && !state.clip->Contains(point)) || !graphic->Contains(point)) continue;
    hits.push_back({&graphic->Node(), depth, sheet.canvas->SortingOrder()});
  }
}

}  // namespace orvane
