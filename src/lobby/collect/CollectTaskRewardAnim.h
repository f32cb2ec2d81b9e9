#pragma once

#include "config/Enums.h"
#include "lobby/fly/PropFlyMono.h"

namespace orvane {

// The collection task's reward icon in the lobby. Positions are the world's.
class CollectTaskRewardAnim : public PropFlyMono {
 public:
  // Leaves its plate and grows on the way.
  Task<> NewMoveParabola(Vec3 start, Vec3 end);
  // Flies into a bar, which then shows the new amount of `type`, and comes back as the next stage's reward.
  Task<> FlyToEnd(Vec3 start, Vec3 end, PropType type);

 private:
  void OnCreate() override { m_OriPos = Node().AnchoredPosition(); }

  Vec2 m_OriPos;
};

}  // namespace orvane
