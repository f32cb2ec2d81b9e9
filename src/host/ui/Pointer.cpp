/*
 * Finds what lies under a screen point and passes events to the handlers there. RaycastAll gathers
 * the hits of all sheets, HandlerOf climbs from a hit to the nearest object with a running
 * handler, and Deliver calls the handlers of one object without climbing.
 */
#include "host/ui/Pointer.h"

#include "host/core/Console.h"
#include "host/ui/CanvasStack.h"

namespace orvane {

ORVANE_COMPONENT(Raycaster);

void Raycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  for (const CanvasStack::Sheet* sheet : CanvasStack::Get().Collect()) {
    if (&sheet->canvas->Node() == &Node()) CanvasStack::AppendHits(*sheet, event.position, hits);
  }
}

std::vector<RaycastHit> Pointer::RaycastAll(const PointerEvent& event) {
  std::vector<RaycastHit> hits;
  // A copy, since the raycasters collect again.
  const std::vector<const CanvasStack::Sheet*> sheets = CanvasStack::Get().Collect();
  // Walked backwards, so that the sheets collected last give their hits first.
  for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
    auto* raycaster = (*sheet)->canvas->Node().Get<Raycaster>();
    // A raycaster that is present but disabled matches neither branch, so its canvas yields no
    // hits.
    if (!raycaster) {
      CanvasStack::AppendHits(**sheet, event.position, hits);
    } else if (raycaster->IsEnabled()) {
      raycaster->Raycast(event, hits);
    }
  }
  return hits;
}

void Pointer::Deliver(SceneObject& object, Message message, const PointerEvent& event) {
  for (Component* component : RunningHandlers<PointerHandler>(&object)) {
    // Asked again, because an earlier handler in this loop may have disabled this one.
    if (!component->IsActiveAndEnabled()) continue;
    Console::Guard(object.Name(), [&] { (dynamic_cast<PointerHandler*>(component)->*message)(event); });
  }
}

SceneObject* Pointer::HandlerOf(SceneObject* hit) {
  while (hit && RunningHandlers<PointerHandler>(hit).empty()) hit = hit->Parent();
  return hit;
}

}  // namespace orvane
