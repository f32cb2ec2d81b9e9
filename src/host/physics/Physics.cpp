/*
 * Finds which colliders overlap and answers point and ray queries, using Box2D only for its shape
 * tests. Enabled colliders sit in a flat list, each with a ticket that is new at every enabling. A
 * step compares the ticket pairs that overlap now with those of the step before, and only the new
 * ones become contacts. Hooks run after the scan is complete, so they may change the list of
 * colliders.
 */
#include "host/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <tuple>

#include "host/core/Console.h"

namespace orvane {
namespace {

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

// A collider's shape as Box2D's collision routines take it.
class PlacedShape {
 public:
  // A zero half size marks a circle. `right` supplies the cosine and sine of the rotation, so it
  // must have unit length.
  explicit PlacedShape(const ColliderShape& shape) : m_IsCircle(shape.halfSize == Vec2(0)) {
    m_Circle.m_radius = shape.radius;
    if (!m_IsCircle) m_Box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
    m_Place.p = ToBox2D(shape.center);
    m_Place.q.c = shape.right.x;
    m_Place.q.s = shape.right.y;
  }

  bool Contains(Vec2 point) const { return Shape().TestPoint(m_Place, ToBox2D(point)); }

  bool Overlaps(const PlacedShape& other) const {
    return b2TestOverlap(&Shape(), 0, &other.Shape(), 0, m_Place, other.m_Place);
  }

  // The distance at which the ray enters; negative for a miss.
  float Cast(Vec2 origin, Vec2 direction, float maxDistance) const {
    // Tested first, because Box2D's ray cast reports no hit for a ray that starts inside a shape.
    if (Contains(origin)) return 0;
    // The fraction counts lengths of `direction`, so it is a distance only when that is a unit
    // vector. Along (1, 0), a surface 3 units away gives 3.
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), maxDistance};
    b2RayCastOutput hit{};
    return Shape().RayCast(&hit, ray, m_Place, 0) ? hit.fraction : -1;
  }

 private:
  const b2Shape& Shape() const { return m_IsCircle ? static_cast<const b2Shape&>(m_Circle) : m_Box; }

  bool m_IsCircle;
  b2CircleShape m_Circle;
  b2PolygonShape m_Box;
  b2Transform m_Place;
};

}  // namespace

void Physics::LetMeet(Layer seeker, Layer target) {
  auto& meetings = Get().m_Meetings;
  // A pair entered twice would be scanned twice and deliver its contacts twice.
  if (std::ranges::count(meetings, std::pair(seeker, target)) == 0) meetings.emplace_back(seeker, target);
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point) {
  std::vector<Collider*> found;
  for (const auto& [collider, layer] : Get().m_Colliders) {
    if (PlacedShape(collider->WorldShape()).Contains(point)) found.push_back(collider);
  }
  // The ticket breaks ties in favour of the collider enabled first. List order would not do, as
  // Remove shuffles it.
  std::ranges::sort(found, {}, [point](const Collider* collider) {
    return std::pair(glm::distance(collider->WorldCenter(), point), collider->m_Ticket);
  });
  return found;
}

void Physics::Raycast(Vec2 origin, Vec2 direction, float maxDistance, size_t maxHits,
                      std::vector<RayHit>& hits) {
  hits.clear();
  direction = Direction(direction);
  for (const auto& [collider, layer] : Get().m_Colliders) {
    const float distance = PlacedShape(collider->WorldShape()).Cast(origin, direction, maxDistance);
    if (distance >= 0) hits.push_back({collider, origin + direction * distance, distance});
  }
  std::ranges::sort(hits, {},
                    [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->m_Ticket); });
  if (hits.size() > maxHits) hits.resize(maxHits);
}

void Physics::Add(Collider& collider) {
  collider.m_Index = m_Colliders.size();
  // Counting starts at 1, which leaves 0 to mean "not listed".
  collider.m_Ticket = ++m_LastTicket;
  m_Colliders.push_back({&collider, collider.Node().GetLayer()});
}

void Physics::Remove(Collider& collider) {
  // The last entry fills the gap, so removal needs no shifting: taking out index 1 of 4 moves
  // entry 3 to 1 and corrects its m_Index. If the collider is itself the last, it is copied onto
  // itself and then popped.
  m_Colliders[collider.m_Index] = m_Colliders.back();
  m_Colliders[collider.m_Index].collider->m_Index = collider.m_Index;
  m_Colliders.pop_back();
  collider.m_Ticket = 0;
}

void Physics::DeliverContacts() {
  std::swap(m_Overlaps, m_PreviousOverlaps);
  m_Overlaps.clear();
  m_Contacts.clear();
  for (const auto& [collider, layer] : m_Colliders) {
    for (const auto& [seekerLayer, targetLayer] : m_Meetings) {
      if (layer == seekerLayer) FindOverlaps(*collider, targetLayer);
    }
  }
  // The next step searches this list by bisection, so it must be left sorted.
  std::ranges::sort(m_Overlaps);
  std::ranges::sort(m_Contacts, {},
                    [](const Contact& contact) { return std::tie(contact.distance, contact.overlap); });

  // Any hook may hide, destroy or move to another layer a party to a later contact.
  for (const Contact& contact : m_Contacts) {
    // Checked again before the second call, since the first hook may already have ended the
    // contact.
    if (StillHolds(contact)) Notify(*contact.seeker, *contact.target);
    if (StillHolds(contact)) Notify(*contact.target, *contact.seeker);
  }
}

void Physics::FindOverlaps(Collider& seeker, Layer targetLayer) {
  const ColliderShape seekerShape = seeker.WorldShape();
  const PlacedShape placedSeeker(seekerShape);
  for (const auto& [target, layer] : m_Colliders) {
    if (layer != targetLayer || target == &seeker) continue;
    const ColliderShape targetShape = target->WorldShape();
    const float distance = glm::distance(seekerShape.center, targetShape.center);
    // Reach is never less than the distance to the shape's farthest point, so this cheap test
    // drops no real overlap: half size (3, 4) reaches 7, its corner lies at 5.
    if (distance > seekerShape.Reach() + targetShape.Reach() ||
        !placedSeeker.Overlaps(PlacedShape(targetShape)))
      continue;

    const Overlap overlap(seeker.m_Ticket, target->m_Ticket);
    m_Overlaps.push_back(overlap);
    if (!std::ranges::binary_search(m_PreviousOverlaps, overlap))
      m_Contacts.push_back({distance, overlap, &seeker, target});
  }
}

bool Physics::StillHolds(const Contact& contact) const {
  const std::pair layers(contact.seeker->Node().GetLayer(), contact.target->Node().GetLayer());
  // A collider switched off has ticket 0 and one switched on again has a new ticket, so neither
  // matches the recorded pair. The layers are read afresh from the nodes, as a hook may have
  // changed them.
  return contact.overlap == Overlap(contact.seeker->m_Ticket, contact.target->m_Ticket) &&
         std::ranges::count(m_Meetings, layers) > 0;
}

void Physics::Notify(Collider& collider, Collider& other) {
  const SceneObject& node = collider.Node();
  // The count is taken beforehand, so components that a hook appends are not told of this contact.
  for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
    Component& component = *node.Components()[i];
    if (component.IsActiveAndEnabled()) Console::Guard(node.Name(), [&] { component.OnContact(other); });
  }
}

}  // namespace orvane
