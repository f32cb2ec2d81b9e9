/*
 * Measures the cost of a running battle by building a two-track level, waiting until its balls
 * have entered, and then timing or counting what further frames take. Some figures step or draw
 * the whole engine, while the others call just the physics hooks and contact delivery through the
 * global Scene and Physics. Those still need a RollingBattle alive in the same scope, since it
 * holds the driver whose game is being stepped.
 */
#include "allocations/AllocationCount.h"
#include "battle/controller/GameController.h"
#include "bench/Benchmark.h"
#include "drive/CustomLevel.h"
#include "host/draw/Window.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"

namespace orvane {
namespace {

constexpr int kBalls = 200;
constexpr int kFrames = 3000;

// The whole game, with a chain rolling on each of two tracks.
class RollingBattle {
 public:
  explicit RollingBattle(int balls) {
    CustomLevel level;
    level.row.ForwardSpeed = 0.5f;
    // Each track gets half the balls, and the four colours must add up to that half: 200 balls
    // give 100 a track, made of 4 times 25. Keep the count a multiple of 8, or the divisions drop
    // the remainder.
    level.row.InitialBallAmount = balls / 2;
    for (const BallType color : {BallType::Red, BallType::Green, BallType::Blue, BallType::Yellow}) {
      level.makeUp.PathBallInfo.push_back({color, balls / 8});
    }
    // The constructor of CustomLevel has already added a track, which would otherwise roll as a
    // third.
    level.map->Paths.clear();
    for (const float y : {3, -3}) level.AddStraightTrack({-2, y}, {900, y});
    level.Start(m_Driver);
    m_Driver.RunUntil([] { return GameController::Ins()->State() == GameState::Normal; }, "the balls", 200);
    m_Driver.RunSeconds(3);
  }

  Engine& GetEngine() { return m_Driver.GetEngine(); }

  static void Step() {
    Scene::Get().RunPhysicsStepHooks();
    Physics::Get().DeliverContacts();
  }

 private:
  Driver m_Driver{{}};
};

double StepSecondsPerBall(int balls) {
  const RollingBattle battle(balls);
  return Benchmark::Percentile(RollingBattle::Step, kFrames, 0.5) / balls;
}

const Benchmark kFrameLogic("frame_logic_p99_ms", [] {
  RollingBattle battle(kBalls);
  return 1000 * Benchmark::Percentile([&] { battle.GetEngine().Step(); }, kFrames, 0.99);
});

const Benchmark kDrawCalls("draw_calls", [] {
  RollingBattle battle(kBalls);
  const Window& window = battle.GetEngine().GetWindow();
  // This first drawing stays out of the figure; the count is then the difference across the second
  // one alone.
  battle.GetEngine().Draw();
  const int64_t before = window.DrawCalls();
  battle.GetEngine().Draw();
  return static_cast<double>(window.DrawCalls() - before);
});

const Benchmark kStepAllocations("step_allocations", [] {
  const RollingBattle battle(kBalls);
  const size_t before = AllocationCount();
  for (int step = 0; step < kFrames; ++step) RollingBattle::Step();
  return static_cast<double>(AllocationCount() - before);
});

// Compares the time per ball at 2000 balls with that at 200: about 1 if the cost grows in line
// with the balls, about 10 if it grows with their square.
const Benchmark kStepScaling("step_scaling",
                             [] { return StepSecondsPerBall(10 * kBalls) / StepSecondsPerBall(kBalls); });

const Benchmark kSimSpeed("sim_speed", [] {
  RollingBattle battle(kBalls);
  // Taking a frame as 1/60 second, 3000 frames are 50 seconds of play; stepped in half a second,
  // they give 100.
  return kFrames / 60.0 / Benchmark::SecondsOf([&] {
           for (int frame = 0; frame < kFrames; ++frame) battle.GetEngine().Step();
         });
});

}  // namespace
}  // namespace orvane
