/*
 * Runs a state machine against an owner whose trace string collects what the states do on enter,
 * exit and destroy, so the order of callbacks can be compared as plain text. The states reach that
 * owner through Owner(), which CreateState received as a pointer. A test creates the states,
 * starts one, then changes state or steps FixedUpdate.
 */
#include "allocations/AllocationCount.h"
#include "framework/fsm/FsmMgr.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

struct Marble {
  FsmMgr<Marble> fsm;
  std::string trace;
  int steps = 0;
};

struct Rolling : State<Marble> {
  void OnEnter(const UserData&) override { Owner()->trace += "+roll"; }
  void OnFixedUpdate() override { ++Owner()->steps; }
  void OnExit(const UserData&) override { Owner()->trace += "-roll"; }
};

struct Parking : State<Marble> {
  void OnEnter(const UserData& speed) override { Owner()->trace += fmt::format("+park{}", speed.As<int>()); }
  void OnFixedUpdate() override {
    // Destroy runs OnExit and OnDestroy before it returns, and Owner() must still work afterwards:
    // " parked" ends up behind "-park~park".
    Owner()->fsm.Destroy();
    Owner()->trace += " parked";
  }
  void OnExit(const UserData&) override { Owner()->trace += "-park"; }
  void OnDestroy(const UserData&) override { Owner()->trace += "~park"; }
};

struct Unlisted;

using FsmTest = FrameworkTest;

TEST_F(FsmTest, AStateMayDestroyItsOwnMachine) {
  Marble marble;
  marble.fsm.CreateState<Rolling, Parking>(&marble);
  marble.fsm.Start<Rolling>();
  // Changing to the current state leaves and enters it again, hence "-roll+roll".
  marble.fsm.ChangeState<Rolling>();
  marble.fsm.ChangeState<Parking>(7);
  EXPECT_TRUE(marble.fsm.IsIn<Parking>());
  marble.fsm.FixedUpdate();
  // The machine is already destroyed here, so this step must add nothing to the trace.
  marble.fsm.FixedUpdate();
  EXPECT_EQ(marble.trace, "+roll-roll+roll-roll+park7-park~park parked");
  EXPECT_EQ(marble.fsm.GetCurState(), "");
  // A pooled state must not keep a pointer to its former owner.
  EXPECT_EQ(ReferencePool::Acquire<Parking>()->Owner(), nullptr);
}

TEST_F(FsmTest, ReportsMisuse) {
  Launch();
  Marble marble;
  // A duplicate in the list is refused, and the machine can still be created properly afterwards.
  EXPECT_THROW((marble.fsm.CreateState<Rolling, Rolling>(&marble)), GameCoreException);
  marble.fsm.CreateState<Rolling, Parking>(&marble);
  EXPECT_THROW(marble.fsm.Start<Unlisted>(), GameCoreException);
  // Parking reads an int on entry, and a float is refused rather than converted.
  EXPECT_THROW(marble.fsm.Start<Parking>(1.5f), GameCoreException);
  // Unlike Start, a change to an unknown state is logged and does not throw.
  marble.fsm.ChangeState<Unlisted>();
  EXPECT_EQ(Logged("Can't find state Unlisted"), 1);
}

TEST_F(FsmTest, AWholeSecondLifeAllocatesNothing) {
  Marble marble;
  const auto live = [&marble] {
    marble.trace.clear();
    marble.fsm.CreateState<Rolling, Parking>(&marble);
    marble.fsm.Start<Rolling>();
    for (int step = 0; step < 100; ++step) marble.fsm.FixedUpdate();
    marble.fsm.Destroy();
  };
  live();
  // The first life may allocate; whatever it leaves for reuse must be enough for the second.
  const size_t warm = AllocationCount();
  live();
  EXPECT_EQ(AllocationCount(), warm);
  // Two lives of 100 steps, as live() clears the trace but not the counter.
  EXPECT_EQ(marble.steps, 200);
}

}  // namespace
}  // namespace orvane
