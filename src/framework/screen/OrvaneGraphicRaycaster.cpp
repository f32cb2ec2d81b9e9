/*
 * Trims what the base raycast adds to one hit and can hand that hit to another object.
 */
#include "framework/screen/OrvaneGraphicRaycaster.h"

#include "host/engine/Screen.h"

namespace orvane {

ORVANE_COMPONENT(OrvaneGraphicRaycaster);

void OrvaneGraphicRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  if (!Rect{{0, 0}, Screen::Size()}.Contains(event.position)) return;
  // Hits that were in the list before this call are kept.
  const size_t first = hits.size();
  Raycaster::Raycast(event, hits);
  if (hits.size() == first) return;
  hits.resize(first + 1);
  if (m_Redirect) hits.back().object = m_Redirect;
}

}  // namespace orvane
