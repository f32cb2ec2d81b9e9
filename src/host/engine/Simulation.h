#pragma once

#include "host/content/Content.h"
#include "host/core/Clock.h"
#include "host/core/Console.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "host/tasks/Scheduler.h"
#include "host/tween/Tweener.h"

namespace orvane {

// The part of the host that needs no devices: time, the scene, tasks, tweens, physics and content.
// One exists at a time. The engine adds input before Update, and layout and drawing before EndFrame.
class Simulation {
 public:
  struct Options {
    uint64_t seed = 1;
    // Unix milliseconds at which a virtual device clock starts; without it the machine's clock is used.
    std::optional<int64_t> virtualClockStart;
  };

  explicit Simulation(const Options& options) : m_Clock(options.virtualClockStart), m_Random(options.seed) {}
  ~Simulation() { Shutdown(); }

  // Moves time on, then runs the physics steps, the frame hooks, the tasks and the tweens.
  void Update(float elapsedSeconds);
  // Runs the end-of-frame waits and frees what was destroyed.
  void EndFrame();

  // Tells the components, then ends all objects, tasks and PerRun values. The services stay usable, so an
  // owner calls this before destroying services of its own that the game may still need.
  void Shutdown();

 private:
  Console m_Console;
  Time m_Time;
  Clock m_Clock;
  Random m_Random;
  Content m_Content;
  Scheduler m_Scheduler;
  Tweener m_Tweener;
  Physics m_Physics;
  Scene m_Scene;
};

}  // namespace orvane
