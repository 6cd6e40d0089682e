/*
 * Holds the worker's key making at a semaphore to observe it while unfinished, then counts the
 * finished runs.
 */
#include "backend/score/key_worker.h"

#include <semaphore>

#include <gtest/gtest.h>

namespace BriskoSDK {
namespace {

TEST(KeyWorker, IsNotDoneFromStartUntilItsKeyIsMadeAndIsJoinedAtItsEnd) {
  const auto key = hx::Crypto::RsaKey::Generate();
  // One permit lets the first run through; the second blocks until release(), which must come
  // before the worker's destructor joins it.
  std::counting_semaphore<2> mayFinish(1);
  int finished = 0;
  {
    KeyWorker worker;
    worker.generate = [&] {
      mayFinish.acquire();
      ++finished;
      return key;
    };
    worker.Start();
    worker.Join();
    EXPECT_TRUE(worker.Key());

    worker.Start();
    EXPECT_FALSE(worker.IsDone());
    EXPECT_FALSE(worker.Key());
    mayFinish.release();
  }
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace BriskoSDK
