/*
 * Gives the physics its circles and boxes. Switching a collider on or off enters it in the
 * physics' list or takes it out. World shapes are not stored but worked out from the node's
 * transform at each call, so movement needs no notice; a change of layer does, because the list
 * holds a copy.
 */
#include "host/physics/Collider.h"

#include "host/content/Fields.h"
#include "host/physics/Physics.h"

namespace orvane {

ORVANE_COMPONENT(CircleCollider);
ORVANE_COMPONENT(BoxCollider);

void Collider::DeclareFields(Fields& fields) { fields.Optional("offset", m_Offset); }

void Collider::OnEnable() { Physics::Get().Add(*this); }

void Collider::OnDisable() { Physics::Get().Remove(*this); }

void Collider::OnLayerChanged() {
  // Without a ticket the collider is not listed, and m_Index may point at another's entry.
  if (m_Ticket != 0) Physics::Get().m_Colliders[m_Index].layer = Node().GetLayer();
}

void CircleCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Required("radius", m_Radius);
}

ColliderShape CircleCollider::WorldShape() const {
  const Affine& world = Node().LocalToWorld();
  // A circle stays a circle under uneven scale by taking the larger one: radius 0.5 at scale (2,
  // 3) gives 1.5.
  return {.center = WorldCenter(),
          .radius = m_Radius * std::max(glm::length(world.right), glm::length(world.up))};
}

void BoxCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields.Required("size", m_Size);
}

ColliderShape BoxCollider::WorldShape() const {
  const Affine& world = Node().LocalToWorld();
  const Vec2 scale(glm::length(world.right), glm::length(world.up));
  return {.center = WorldCenter(), .halfSize = m_Size * scale * 0.5f, .right = Node().Right()};
}

}  // namespace orvane
