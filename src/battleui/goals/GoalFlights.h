#pragma once

#include "battleui/goals/CollectBall.h"
#include "battleui/goals/GoalsPlate.h"
#include "framework/events/GameEvents.h"

namespace orvane {

// Flies cleared balls to their goals, where they are counted, and then asks for the level's result.
// The flying balls are its children, and are pooled.
class GoalFlights final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void OnOpen();
  // Ends every flight uncounted, so that none reaches the goals of the next level.
  void OnClose();

 private:
  Task<> OnBallCollectAnim(BallCollectAnimEventArgs e);
  Task<> CollectAnim(std::vector<Vec3> posList, BallType type);
  Task<> Launch(Vec3 fieldPosition, BallType type, float speed);
  CollectBall& GetCollectBall();

  Handle<GoalsPlate> goalsPlate;
  AssetRef<Template> ballTemplate;

  std::vector<Handle<CollectBall>> m_CollectBalls;  // The hidden ones are idle.
};

}  // namespace orvane
