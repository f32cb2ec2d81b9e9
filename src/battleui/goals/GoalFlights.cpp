/*
 * Turns an event about cleared balls into flights towards the goals plate. The handler drops types
 * without an open goal, CollectAnim launches one pooled ball per position and waits for them
 * together, and each arrival is counted on the plate. The flight is also handed to the game
 * controller, which is told afterwards that the clear is over. A ball's active flag doubles as its
 * pool state, so showing and hiding it is what takes and returns it.
 */
#include "battleui/goals/GoalFlights.h"

#include "battle/controller/GameController.h"
#include "framework/GameEntry.h"
#include "framework/values/BezierUtil.h"
#include "host/draw/Camera.h"

namespace orvane {
namespace {

constexpr float kSpeedPerPlace = 3;
constexpr float kDipAlong = 0.6f;
constexpr float kDipDepth = 40;

// Of five: 2, 3, 1, 4, 0.
std::vector<Vec3> MiddleFirst(const std::vector<Vec3>& positions) {
  std::vector<Vec3> ordered;
  // Needs at least one position, since the middle is read unconditionally. Four positions have
  // middle 2 and give 2, 3, 1, 0.
  const size_t middle = positions.size() / 2;
  for (size_t offset = 0; offset <= middle; ++offset) {
    ordered.push_back(positions[middle - offset]);
    if (middle + offset + 1 < positions.size()) ordered.push_back(positions[middle + offset + 1]);
  }
  return ordered;
}

}  // namespace

ORVANE_COMPONENT(GoalFlights);

void GoalFlights::DeclareFields(Fields& fields) {
  fields.Required("goalsPlate", goalsPlate);
  fields.Required("ballTemplate", ballTemplate);
}

void GoalFlights::OnOpen() { GameEntry::Event().Subscribe(this, &GoalFlights::OnBallCollectAnim); }

void GoalFlights::OnClose() {
  GameEntry::Event().UnsubscribeAll(this);
  CancelTasks();
  for (CollectBall* ball : m_CollectBalls) {
    // The movement is a task of the ball, so it is cancelled there as well; otherwise its arrival
    // callback could still count. Hiding the ball then returns it to the pool.
    ball->CancelTasks();
    ball->Node().SetActive(false);
  }
}

Task<> GoalFlights::OnBallCollectAnim(BallCollectAnimEventArgs e) {
  if (!goalsPlate->IsAimBallType(e.BallType)) co_return;
  Log::Info("收集球：{}", e.BallType);
  const Task<> flight = CollectAnim(std::move(e.PosList), e.BallType);
  GameController::Ins()->AddGoalFlight(flight);
  co_await flight;
  GameController::Ins()->AfterClearIsOver();
}

Task<> GoalFlights::CollectAnim(std::vector<Vec3> posList, BallType type) {
  if (posList.empty()) co_return;
  try {
    std::vector<Task<>> moves;
    for (const Vec3& position : MiddleFirst(posList)) {
      // The size is read before the push, so five balls start at speeds 0, 3, 6, 9 and 12, the
      // middle one slowest.
      moves.push_back(Launch(position, type, kSpeedPerPlace * static_cast<float>(moves.size())));
    }
    co_await WhenAll(std::move(moves));
    co_await NextPhysicsStep();
  } catch (const std::exception& error) {
    // An exception ends here in the log, so the handler still goes on to report the clear as over.
    Log::Error("{}", error.what());
  }
}

Task<> GoalFlights::Launch(Vec3 fieldPosition, BallType type, float speed) {
  const Vec3 start = Camera::Main().WorldToCanvas(fieldPosition);
  const Vec3 goal = goalsPlate->GetAimPos(type);
  // The control point lies 60% of the way across and 40 below the start: from (0, 10) to a goal at
  // x = 100 it is (60, -30).
  const Vec3 dip(Lerp(start.x, goal.x, kDipAlong), start.y - kDipDepth, start.z);

  CollectBall& ball = GetCollectBall();
  ball.Init(type);
  // Must happen before the next GetCollectBall, which would otherwise hand out this same ball
  // again.
  ball.Node().SetActive(true);
  ball.Node().SetPosition(start);
  const auto arrive = [this, &ball, type] {
    ball.Node().SetActive(false);
    goalsPlate->OnBallClear(type);
    SoundExtension::PlaySound(SoundType::Collect_ball);
  };
  return ball.MovePath(BezierUtil::CreatTwoBezierCurve(start, goal, dip), speed, {this, arrive});
}

CollectBall& GoalFlights::GetCollectBall() {
  for (CollectBall* ball : m_CollectBalls) {
    if (!ball->Node().IsActiveSelf()) return *ball;
  }
  // The reference is to the ball and not to the vector's element, so it stays valid in the arrival
  // callback when the pool grows.
  return *m_CollectBalls.emplace_back(ballTemplate->Instantiate<CollectBall>(&Node()));
}

}  // namespace orvane
