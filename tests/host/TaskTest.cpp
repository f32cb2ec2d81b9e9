/*
 * Checks coroutine tasks and tweens against a simulated clock of 60 frames a second. The Worker
 * component starts the coroutines and collects their outcomes in notes, whose content and order
 * the tests compare after RunFrames. Hiding or destroying a worker's node shows what ends along
 * with it.
 */
#include "host/tasks/Task.h"
#include "host/tween/Tween.h"
#include "support/SimulationTest.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Worker : Component {
  Task<int> Answer(float seconds) {
    co_await Seconds(seconds);
    co_return 42;
  }
  Task<int> Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  // Leaves one note for a result and one for an exception. A cancelled task leaves none, because
  // the code after co_await is not reached.
  Task<> Record(Task<int> task) {
    try {
      notes.push_back(std::to_string(co_await task));
    } catch (const std::exception& error) {
      notes.emplace_back(error.what());
    }
  }
  // Kind is the coroutine's return type, so one body serves both Routine and Task<>, which differ
  // in what hiding the node does to them.
  template <class Kind>
  Kind Count(int* counter, std::function<void()> eachFrame) {
    for (;;) {
      co_await NextFrame();
      eachFrame();
      ++*counter;
    }
  }
  template <class Wait>
  Task<> Note(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }

  std::vector<std::string> notes;
};

class TaskTest : public SimulationTest {
 protected:
  static Worker* NewWorker() { return SceneObject::Create("Worker")->Add<Worker>(); }

  Worker* worker = NewWorker();
};

TEST_F(TaskTest, EveryWaiterGetsTheResultOnTime) {
  const Task<int> answer = worker->Answer(0.5f);
  worker->Record(answer);
  worker->Record(answer);
  // Half a second is 30 frames: after 29 nothing may have arrived. The third Record starts after
  // the task has finished and gets the stored result at once.
  RunFrames(29);
  EXPECT_THAT(worker->notes, IsEmpty());
  RunFrames(1);
  worker->Record(answer);
  EXPECT_THAT(worker->notes, ElementsAre("42", "42", "42"));
}

TEST_F(TaskTest, WaitsResumeInFrameOrder) {
  // The waits start in the reverse of the expected order, so the notes can't come out right merely
  // by order of starting.
  worker->Note(EndOfFrame(), "end");
  worker->Note(Tween::Scale(&worker->Node(), 2, 0), "tween");
  worker->Note(NextFrame(), "frame");
  worker->Note(NextPhysicsStep(), "step");
  worker->Note(Until([] { return true; }), "now");
  RunFrames(1);
  EXPECT_THAT(worker->notes, ElementsAre("now", "step", "frame", "tween", "end"));
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
  worker->Record(worker->Fail());
  RunFrames(2);
  EXPECT_THAT(worker->notes, ElementsAre("broken"));
  EXPECT_THAT(log, IsEmpty());

  worker->Fail();
  RunFrames(2);
  EXPECT_THAT(log, ElementsAre(HasSubstr("broken")));
  EXPECT_EQ(Console::Get().UnhandledErrorCount(), 1);
}

TEST_F(TaskTest, HidingStopsRoutinesAndDestroyingStopsAll) {
  int routineFrames = 0;
  int taskFrames = 0;
  worker->Count<Routine>(&routineFrames, [] {});
  worker->Count<Task<>>(&taskFrames, [] {});
  RunFrames(1);
  // Showing the node again does not revive the routine: it stays at 1, while the task counts the
  // second frame too.
  worker->Node().SetActive(false);
  worker->Node().SetActive(true);
  RunFrames(1);
  worker->Node().Destroy();
  RunFrames(1);
  EXPECT_EQ(routineFrames, 1);
  EXPECT_EQ(taskFrames, 2);
  EXPECT_EQ(TaskState::RunningCount(), 0u);
}

TEST_F(TaskTest, ATaskThatEndsItsOwnerRunsToItsNextWait) {
  int frames = 0;
  Worker* hider = NewWorker();
  // The callback ends its own coroutine's owner, yet the increment after it still runs. Each
  // coroutine thus counts once, giving 2, and the later frames add nothing.
  hider->Count<Routine>(&frames, [hider] { hider->Node().SetActive(false); });
  worker->Count<Task<>>(&frames, [this] { worker->Node().Destroy(); });
  RunFrames(3);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(TaskState::RunningCount(), 0u);
}

TEST_F(TaskTest, CancellationReachesWaitersButNotWhenAll) {
  Worker* doomed = NewWorker();
  const Task<> waiter = worker->Record(doomed->Answer(1));
  // WhenAll takes the cancelled note as finished, so "all" follows "one" after 0.1 seconds, which
  // is 6 of the 10 frames.
  worker->Note(WhenAll({doomed->Note(Seconds(1), ""), worker->Note(Seconds(0.1f), "one")}), "all");
  doomed->Node().Destroy();
  RunFrames(10);
  EXPECT_TRUE(waiter.IsCancelled());
  EXPECT_THAT(worker->notes, ElementsAre("one", "all"));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TaskTest, TweensLoopAndEndExactly) {
  SceneObject& node = worker->Node();
  int completions = 0;
  Tween::MoveLocalX(&node, 10, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo)
      .OnComplete(worker, [&] { ++completions; });
  // Frame 54 is 0.9 seconds: the second loop runs back from 10 to 0 and is 0.4 / 0.5 = 80% done,
  // so x is 2. The third loop ends at 10 on frame 90.
  RunFrames(54);
  EXPECT_NEAR(node.LocalPosition().x, 2, 1e-3);
  RunFrames(36);
  EXPECT_EQ(node.LocalPosition().x, 10);
  EXPECT_EQ(completions, 1);

  // Time is shared out by length: the legs measure 3 and 1, so half the time covers 2 of 4 and y
  // is 2. Equal time for each leg would give 3.
  Tween::Path(&node, {{10, 3, 0}, {11, 3, 0}}, 1).SetEase(Ease::Linear);
  RunFrames(30);
  EXPECT_NEAR(node.Position().y, 2, 1e-3);
}

TEST_F(TaskTest, ATweenMayDestroyItsTargetAndItsWaiterGoesOn) {
  SceneObject* target = SceneObject::Create("Target");
  const Tween tween = Tween::Run(target, 1, [target](float) { target->Destroy(); });
  // The completion callback must stay silent when the target dies, but whoever awaits the tween
  // still has to resume.
  tween.OnComplete(worker, [] { FAIL(); });
  worker->Note(tween, "ended");
  RunFrames(2);
  EXPECT_THAT(worker->notes, ElementsAre("ended"));
  EXPECT_EQ(Tweener::Get().Count(), 0u);
}

}  // namespace
}  // namespace orvane
