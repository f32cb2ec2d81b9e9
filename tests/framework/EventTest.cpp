/*
 * Checks how events are delivered: when handlers run, in what order, and what happens if they
 * subscribe, unsubscribe or throw on the way. Listener records what reaches it, and its hook runs
 * a piece of code from inside a handler. Fire holds an event back until the next update, which the
 * tests bring on by running a frame or calling Update, while FireNow delivers at once.
 */
#include "allocations/AllocationCount.h"
#include "framework/events/GameEvents.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

using testing::ElementsAre;

struct Listener : Object {
  void OnPage(const TurnPageEventArgs& e) {
    pages.push_back(e.PageIndex);
    // The hook is cleared before it is called, so it runs once even if it throws or fires another
    // event.
    if (then) std::exchange(then, nullptr)();
  }
  // Takes the event by value, because the coroutine reads it a frame later, when a reference might
  // no longer be valid.
  Task<> OnPageLater(TurnPageEventArgs e) {
    co_await NextFrame();
    pages.push_back(e.PageIndex);
  }
  void Count() { ++count; }

  std::vector<int> pages;
  int count = 0;
  std::function<void()> then;
};

class EventTest : public FrameworkTest {
 protected:
  void SetUp() override { Launch(); }
  static EventComponent& Events() { return GameEntry::Event(); }
  static void Turn(int page) { Events().Fire(TurnPageEventArgs::Create(page)); }

  Listener a, b, c;
};

TEST_F(EventTest, WaitsForTheNextFrameAndKeepsFiringOrder) {
  Events().Subscribe(&a, &Listener::OnPage);
  Events().Subscribe(&b, &Listener::OnPageLater);
  // Fired while page 1 is being delivered, page 3 queues behind page 2 and still goes out in the
  // same frame.
  a.then = [] { Turn(3); };
  Turn(1);
  Turn(2);
  EXPECT_THAT(a.pages, ElementsAre());
  driver.RunFrames(1);
  EXPECT_THAT(a.pages, ElementsAre(1, 2, 3));
  driver.RunFrames(1);
  EXPECT_THAT(b.pages, ElementsAre(1, 2, 3));
}

TEST_F(EventTest, HandlersMayChangeTheListDuringDelivery) {
  auto doomed = std::make_unique<Listener>();
  Listener late;
  for (Listener* listener : {&a, &b, doomed.get(), &c}) Events().Subscribe(listener, &Listener::OnPage);
  a.then = [&] {
    Events().Unsubscribe(&a, &Listener::OnPage);
    Events().Unsubscribe(&b, &Listener::OnPage);
    // Destroyed without unsubscribing, the listener must simply drop out of the delivery.
    doomed.reset();
  };
  c.then = [&] { Events().Subscribe(&late, &Listener::OnPage); };
  Turn(1);
  Turn(2);
  driver.RunFrames(1);
  EXPECT_THAT(a.pages, ElementsAre(1));
  EXPECT_THAT(b.pages, ElementsAre());
  EXPECT_THAT(c.pages, ElementsAre(1, 2));
  // Added during page 1, this listener first hears of page 2.
  EXPECT_THAT(late.pages, ElementsAre(2));
  EXPECT_EQ(Events().Count(TurnPageEventArgs::EventId()), 2);
}

TEST_F(EventTest, RefusesDuplicateAndUnknownHandlers) {
  Events().Subscribe<ShootEventArgs>(&a, &Listener::Count);
  Events().Subscribe<IceOverEventArgs>(&a, &Listener::Count);
  EXPECT_THROW(Events().Subscribe<ShootEventArgs>(&a, &Listener::Count), GameCoreException);
  EXPECT_THROW(Events().Unsubscribe<ShootEventArgs>(&b, &Listener::Count), GameCoreException);
  Events().FireNow(ShootEventArgs::Create());
  // The refused subscription added no second entry, so one event counts once.
  EXPECT_EQ(a.count, 1);
  Events().UnsubscribeAll(&a);
  EXPECT_FALSE(Events().Check<IceOverEventArgs>(&a, &Listener::Count));
}

TEST_F(EventTest, AHandlerThatThrowsLeavesTheRestForTheNextFrame) {
  Events().Subscribe(&a, &Listener::OnPage);
  a.then = [] { throw std::runtime_error("broken"); };
  Turn(1);
  Turn(2);
  EXPECT_THROW(driver.RunFrames(1), DriveError);
  // Page 1 was recorded before the throw and is not delivered again; page 2 is still waiting.
  EXPECT_EQ(Events().EventCount(), 1);
  driver.RunFrames(1);
  EXPECT_THAT(a.pages, ElementsAre(1, 2));
}

TEST_F(EventTest, AllocatesNothingInSteadyState) {
  const size_t atStart = AllocationCount();
  Events().Subscribe<BallClearEventArgs>(&a, &Listener::Count);
  const auto frame = [] {
    for (int i = 0; i < 10; ++i) {
      Events().Fire(BallClearEventArgs::Create(BallType::Red, Vec3(i)));
      Events().Fire(ShootEventArgs::Create());
    }
    // Updates the events alone, so that the rest of a frame cannot add allocations.
    Events().Update(0, 0);
  };
  // The first round may allocate; the 100 that follow must not.
  frame();
  const size_t warm = AllocationCount();
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(AllocationCount(), warm);
  EXPECT_GT(warm, atStart) << "the count does not work";
  // Ten clear events in each of 101 rounds; the shots have no handler here.
  EXPECT_EQ(a.count, 1010);
}

}  // namespace
}  // namespace orvane
