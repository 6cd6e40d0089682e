/*
 * Runs coroutines frame by frame on a test engine and checks when they resume, when they end and
 * what they hand back. The fixture's counting routine adds to `steps` at each resume and to
 * `unwound` when its coroutine frame is destroyed, so the tests read progress and teardown from
 * two numbers.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/guard.h"
#include "engine/scene/completion.h"
#include "engine/scene/mailbox.h"
#include "support/test_engine.h"

namespace hx {
namespace {

class Routines : public testing::Test {
 protected:
  Routine CountFrames() {
    const ScopeExit unwinding([this] { ++unwound; });
    for (;; co_await NextFrame{}) ++steps;
  }

  int steps = 0;
  int unwound = 0;
  test::TestEngine engine;
  // Members are built in declaration order, so the engine exists before this object is created in
  // it.
  Component& host = Object::Create("host").Add<Component>();
};

Task<int> Doubled(int value) {
  co_await NextFrame{};
  if (value < 0) throw std::runtime_error("negative");
  co_return value * 2;
}

TEST_F(Routines, WaitsTakeTheirTime) {
  std::vector<int64_t> frames;
  host.StartRoutine([&]() -> Routine {
    const auto note = [&] { frames.push_back(Time::FrameCount()); };
    co_await Until{[] { return true; }};
    note();
    co_await Seconds{0};
    note();
    co_await Seconds{0.1f};
    note();
    Time::SetScale(0.5f);
    co_await Seconds{0.1};
    note();
    Time::SetScale(0);
    co_await RealSeconds{0.1};
    note();
    co_await Until{[] { return Time::FrameCount() >= 40; }};
    note();
  });
  engine.Wait(1);
  // 0.1 s takes 6 frames at full speed and 12 at half (7 to 19), while RealSeconds still takes 6
  // at scale 0 (19 to 25). `Seconds{0}` costs one frame, an `Until` that already holds none.
  EXPECT_THAT(frames, testing::ElementsAre(0, 1, 7, 19, 25, 40));
}

TEST_F(Routines, NestedTasksHandBackResultsAndExceptions) {
  engine.log.ExpectException("negative");
  const RoutineHandle handle = host.StartRoutine([&]() -> Routine {
    steps = co_await Doubled(co_await Doubled(3));
    // 3 became 6 and then 12, one frame each. This task throws before `+=` stores anything, so 12
    // stays.
    steps += co_await Doubled(-1);
  });
  engine.Frames(3);
  EXPECT_EQ(steps, 12);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithTheObjectsActivityWhileTasksEndWithTheirOwner) {
  host.StartRoutine(CountFrames());
  StartTask(&host, CountFrames());
  host.SetEnabled(false);
  engine.Frames();
  EXPECT_EQ(steps, 4);

  host.Owner().SetActive(false);
  EXPECT_EQ(unwound, 1);
  EXPECT_FALSE(host.StartRoutine(CountFrames()).IsRunning());
  host.Owner().SetActive(true);
  engine.Frames();
  EXPECT_EQ(steps, 5);

  DestroyNow(host.Owner());
  engine.Frames();
  EXPECT_EQ(steps, 5);
  // The refused routine never entered its body, so only the first routine and the task count here.
  EXPECT_EQ(unwound, 2);
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStep) {
  RoutineHandle handle;
  const std::vector<Action> ways = {[&] { handle.Stop(); }, [&] { host.StopAllRoutines(); },
                                    [&] { DestroyNow(host.Owner()); }};
  for (const Action& stop : ways) {
    steps = 0;
    handle = host.StartRoutine([&]() -> Routine {
      // `handle` is assigned when StartRoutine returns, so stopping through it has to wait for a
      // later step.
      co_await NextFrame{};
      stop();
      co_await CountFrames();
    });
    engine.Frames(3);
    EXPECT_EQ(steps, 1);
  }
  EXPECT_EQ(unwound, 3);
}

TEST_F(Routines, OneThatDeactivatesItsObjectInItsFirstStepEnds) {
  host.StartRoutine([&]() -> Routine {
    host.Owner().SetActive(false);
    co_await CountFrames();
  });
  engine.Frames(3);
  EXPECT_EQ(steps, 1);
}

TEST_F(Routines, WorkersReachTheFrameThreadByCompletionAndMailbox) {
  const Completion<int> answer;
  for (int waiter = 0; waiter < 2; ++waiter) {
    host.StartRoutine([&]() -> Routine { steps += co_await answer; });
  }
  // The mailbox is captured while still on the frame thread, before the worker starts.
  std::thread([&, mailbox = Mailbox::OfCurrentEngine()] {
    answer.Set(10);
    answer.Set(99);
    mailbox.Post([&] { ++steps; });
  }).join();
  EXPECT_EQ(steps, 0);
  engine.Frames();
  // 10 for each of two waiters, since the second Set changes nothing, and 1 from the mailbox.
  EXPECT_EQ(steps, 21);
}

}  // namespace
}  // namespace hx
