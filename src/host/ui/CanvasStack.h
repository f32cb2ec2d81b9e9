#pragma once

#include "host/core/Service.h"
#include "host/text/Font.h"
#include "host/ui/Canvas.h"
#include "host/ui/Pointer.h"

namespace orvane {

class Drawable;
class Layout;
class Painter;

// All that is on the canvases, in drawing order; it lays them out, draws them and finds what lies under a
// point.
class CanvasStack : public Service<CanvasStack> {
 public:
  struct Item {
    const Drawable* drawable;
    CanvasState state;
  };
  struct Sheet {
    const Canvas* canvas;
    std::vector<Item> items;
  };

  Font& GetFont();

  void ArrangeLayouts();
  void Draw(Painter& painter);
  // The active canvases from back to front; valid until the scene changes or this is called again.
  const std::vector<const Sheet*>& Collect();

 private:
  friend class Layout;
  friend class Pointer;
  friend class Raycaster;
  friend class ScreenCanvas;

  void Collect(const SceneObject& object, size_t sheet, CanvasState state);
  static void AppendHits(const Sheet& sheet, Vec2 point, std::vector<RaycastHit>& hits);

  std::optional<Font> m_Font;
  std::vector<const ScreenCanvas*> m_Roots;
  std::vector<Layout*> m_Layouts;
  std::vector<std::pair<int, Layout*>> m_LayoutsByDepth;
  std::vector<Sheet> m_Sheets;  // Only ever grows, so that drawing does not allocate.
  size_t m_SheetCount = 0;
  std::vector<const Sheet*> m_Sorted;
};

}  // namespace orvane
