/*
 * Checks that a pool survives a throwing item, drains its queue on destruction and picks a bounded
 * default size.
 */
#include "engine/async/WorkerPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "engine/async/testing/LogCapture.h"

namespace engine {
namespace {

TEST(WorkerPool, ThrowingItemIsLoggedAndQueuedWorkStillFinishesBeforeJoin) {
  testing::LogCapture errors;
  std::atomic<int> done{0};
  std::atomic<bool> onPoolThread{true};
  {
    // With a single thread the throwing item runs before the 100 counting ones, so a count of 100
    // proves that the thread went on. The inner scope joins it before the counters are read.
    WorkerPool pool(1);
    EXPECT_EQ(pool.ThreadCount(), 1);
    pool.Submit([] { throw std::runtime_error("work failed"); });
    for (int i = 0; i < 100; ++i) {
      pool.Submit([&] {
        if (!pool.IsPoolThread()) onPoolThread = false;
        ++done;
      });
    }
    EXPECT_FALSE(pool.IsPoolThread());
  }
  EXPECT_EQ(done.load(), 100);
  EXPECT_TRUE(onPoolThread.load());
  EXPECT_THAT(errors.Lines(), ::testing::ElementsAre("work failed"));
}

TEST(WorkerPool, DefaultSizeIsClamped) {
  const int count = WorkerPool::DefaultThreadCount();
  EXPECT_GE(count, 2);
  EXPECT_LE(count, 8);
  EXPECT_EQ(WorkerPool().ThreadCount(), count);
}

}  // namespace
}  // namespace engine
