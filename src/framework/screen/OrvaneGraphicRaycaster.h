#pragma once

#include "host/ui/Pointer.h"

namespace orvane {

// Reports only the front-most graphic of its canvas, and nothing for a pointer outside the screen.
class OrvaneGraphicRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;

  // While set, hits go to that object instead: the canvas still shields what is behind it, but hears nothing.
  void RedirectTo(SceneObject* object) { m_Redirect = object; }

 private:
  Handle<SceneObject> m_Redirect;
};

}  // namespace orvane
