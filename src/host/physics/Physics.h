#pragma once

#include "host/core/Service.h"
#include "host/physics/Collider.h"

namespace orvane {

struct RayHit {
  Collider* collider;
  Vec2 point;
  float distance;
};

// Trigger contacts and queries; there are no bodies. Colliders that look for contacts are few and everything
// moves every step, so each of them scans a flat list: a tree would cost more to keep than it saves.
class Physics : public Service<Physics> {
 public:
  // Colliders on `seeker` meet those on `target`; no other pair meets. The seeker is the layer with fewer.
  static void LetMeet(Layer seeker, Layer target);

  // The colliders that hold the point, the nearest centre first.
  static std::vector<Collider*> OverlapPoint(Vec2 point);
  // Replaces `hits` with the nearest `maxHits`, nearest first. A collider around the origin is hit at once.
  static void Raycast(Vec2 origin, Vec2 direction, float maxDistance, size_t maxHits,
                      std::vector<RayHit>& hits);

  // Tells both sides of each overlap that has begun since the last step, nearest first.
  void DeliverContacts();

 private:
  friend class Collider;

  // The tickets of seeker and target.
  using Overlap = std::pair<uint64_t, uint64_t>;

  // The layer is copied, so that a scan does not visit the colliders that it skips.
  struct Entry {
    Collider* collider;
    Layer layer;
  };

  struct Contact {
    float distance;
    Overlap overlap;
    Collider* seeker;
    Collider* target;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void FindOverlaps(Collider& seeker, Layer targetLayer);
  bool StillHolds(const Contact& contact) const;
  static void Notify(Collider& collider, Collider& other);

  std::vector<std::pair<Layer, Layer>> m_Meetings;
  std::vector<Entry> m_Colliders;
  std::vector<Overlap> m_Overlaps;
  std::vector<Overlap> m_PreviousOverlaps;
  std::vector<Contact> m_Contacts;
  uint64_t m_LastTicket = 0;
};

}  // namespace orvane
