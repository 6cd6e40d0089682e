/*
 * Checks that actions posted from any thread run on the frame thread, in order and without loss up
 * to a limit. Posts made before the dispatcher exists wait in a pending list, which it takes over
 * on creation and runs in the next frame.
 */
#include <thread>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/kit_fixture.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

TEST(MainThreadDispatcher, EarlyPostsFromAWorkerRunInOrderOnTheFrameThread) {
  hx::test::TestEngine engine;
  std::vector<int> ran;
  std::thread([&] {
    // A worker's lookup must not create the dispatcher, so the posts below have to go to the
    // pending list.
    EXPECT_FALSE(MainThreadDispatcher::Instance());
    // One post more than the limit of 1000: the last is dropped and logged once.
    for (int i = 0; i < 1001; ++i) {
      MainThreadDispatcher::EnqueueStatic([&, i] {
        if (MainThreadDispatcher::IsMainThread()) ran.push_back(i);
      });
    }
  }).join();
  EXPECT_EQ(engine.log.Count("Pending actions queue size limit (1000) reached"), 1);

  MainThreadDispatcher::EnsureInitialized();
  engine.Frames();
  EXPECT_THAT(ran, SizeIs(1000));
  EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
}

TEST(MainThreadDispatcher, NoPostIsLostToARaceWithCreation) {
  // The outcome depends on thread timing, so one round could miss a faulty handover.
  for (int round = 0; round < 20; ++round) {
    hx::test::TestEngine engine;
    int ran = 0;
    std::thread worker([&] {
      // The plain counter needs no lock as long as the actions run on the frame thread.
      for (int i = 0; i < 900; ++i) MainThreadDispatcher::EnqueueStatic([&] { ++ran; });
    });
    MainThreadDispatcher::EnsureInitialized();
    worker.join();
    engine.Frames();
    ASSERT_EQ(ran, 900);
  }
}

TEST(MainThreadDispatcher, AThrowingActionOnlyPostponesTheRest) {
  hx::test::TestEngine engine;
  engine.log.ExpectException("boom");
  std::string ran;
  const Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Instance();
  dispatcher->Enqueue([] { throw std::runtime_error("boom"); });
  dispatcher->Enqueue([&] {
    ran += "a";
    dispatcher->Enqueue([&] { ran += "b"; });
  });
  // The exception ends this frame's run, but the second action stays queued. In the next frame it
  // runs, together with the action it adds itself.
  engine.Frames();
  EXPECT_EQ(ran, "");
  engine.Frames();
  EXPECT_EQ(ran, "ab");
}

TEST(MainThreadDispatcher, CarriesTheKitsLogLinesFromWorkers) {
  hx::test::TestEngine engine;
  MainThreadDispatcher::EnsureInitialized();
  std::thread([] { BriskoMeta::LogError("from afar"); }).join();
  // The worker's line must wait for a frame before it reaches the log.
  EXPECT_FALSE(engine.log.Has("from afar"));
  engine.Frames();
  EXPECT_THAT(engine.log.Errors(), ElementsAre("[BriskoSDK]: from afar"));
}

}  // namespace
}  // namespace BriskoSDK::test
