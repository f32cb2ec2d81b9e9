#pragma once

#include "host/draw/Drawable.h"
#include "host/scene/RectTransform.h"

namespace orvane {

// A drawable that fills its object's rect and that the pointer can hit.
class Graphic : public Drawable {
 public:
  void DeclareFields(Fields& fields) override;

  RectTransform& GetRect() const { return Node().GetOrAddRect(); }
  bool IsRaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
  bool Contains(Vec2 screenPoint) const;

 protected:
  void OnCreate() override { GetRect(); }

 private:
  bool m_RaycastTarget = true;
  float m_HitPadding = 0;
};

// An invisible target for the pointer.
class HitArea final : public Graphic {
 public:
  void Draw(Painter&) const override {}
};

}  // namespace orvane
