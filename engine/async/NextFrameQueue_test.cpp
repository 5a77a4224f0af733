/*
 * Drives the queue with hand-picked frame numbers to show which jobs a drain runs, which it
 * leaves, and what a throwing job does to those behind it.
 */
#include "engine/async/NextFrameQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/testing/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(NextFrameQueue, RunsEarlierFramesInOrderAndLeavesJobsQueuedMeanwhileForLater) {
  NextFrameQueue queue;
  std::vector<std::string> ran;
  queue.Enqueue(5, [&] { ran.push_back("a"); });
  queue.Enqueue(5, [&] {
    ran.push_back("b");
    // Tagged 6, so Drain(6) stops at it (6 < 6 is false) and Drain(7) runs it.
    queue.Enqueue(6, [&] { ran.push_back("queued by b"); });
  });
  queue.Enqueue(5, [&] { ran.push_back("c"); });

  queue.Drain(5);
  EXPECT_TRUE(ran.empty()) << "jobs of the current frame wait";
  queue.Drain(6);
  EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
  queue.Drain(7);
  EXPECT_THAT(ran, ElementsAre("a", "b", "c", "queued by b"));
}

TEST(NextFrameQueue, ThrowingJobIsLoggedAndEndsTheDrain) {
  testing::LogCapture errors;
  NextFrameQueue queue;
  std::vector<std::string> ran;
  queue.Enqueue(1, [&] { ran.push_back("a"); });
  queue.Enqueue(1, [] { throw std::runtime_error("job failed"); });
  queue.Enqueue(1, [&] { ran.push_back("c"); });

  // Of the three jobs the first runs and the second throws after being popped, so one is left for
  // Drain(3).
  queue.Drain(2);
  EXPECT_THAT(ran, ElementsAre("a"));
  EXPECT_THAT(errors.Lines(), ElementsAre("job failed"));
  EXPECT_EQ(queue.Size(), 1u) << "the failing job is removed";
  queue.Drain(3);
  EXPECT_THAT(ran, ElementsAre("a", "c"));
}

}  // namespace
}  // namespace engine
