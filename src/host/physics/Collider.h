#pragma once

#include "host/scene/Component.h"

namespace orvane {

// A circle or a box in the world, or in its object's own units.
struct ColliderShape {
  Vec2 center;
  Vec2 halfSize;  // Zero for a circle.
  Vec2 right{1, 0};
  float radius = 0;

  float Reach() const { return radius + halfSize.x + halfSize.y; }
};

// A trigger on its object's layer. It exists for the physics while it is active and enabled.
class Collider : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void SetOffset(Vec2 offset) { m_Offset = offset; }
  virtual ColliderShape WorldShape() const = 0;

 protected:
  Vec2 WorldCenter() const { return Node().LocalToWorld().Apply(m_Offset); }

 private:
  friend class Physics;

  void OnEnable() final;
  void OnDisable() final;
  void OnLayerChanged() final;

  Vec2 m_Offset;
  size_t m_Index = 0;     // In the physics' list.
  uint64_t m_Ticket = 0;  // New each time it is switched on, which makes its overlaps new contacts.
};

class CircleCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;

  float Radius() const { return m_Radius; }
  void SetRadius(float radius) { m_Radius = radius; }
  ColliderShape WorldShape() const override;

 private:
  float m_Radius = 0.5f;
};

class BoxCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;

  void SetSize(Vec2 size) { m_Size = size; }
  ColliderShape WorldShape() const override;

 private:
  Vec2 m_Size{1, 1};
};

}  // namespace orvane
