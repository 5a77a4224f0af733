/*
 * Ticks a counter by hand on quarter-second frames and counts its events in reached_, to check the
 * limit, the wait after it and a counter without Init.
 */
#include "game/Shared/Statistics/TimeCounter.h"

#include <gtest/gtest.h>

#include "engine/loop/testing/TestEngine.h"

namespace Game {
namespace {

// Quarter-second frames; the counter is ticked after each, as the container does.
class TimeCounterTest : public ::testing::Test {
 protected:
  TimeCounterTest() {
    engine_.Frame();  // the first frame has no elapsed time
    counter_.OnTimeReached().AddListener([this] { ++reached_; });
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      engine_.Frame();
      counter_.Tick();
    }
  }

  engine::testing::TestEngine engine_{0.25};
  TimeCounter counter_;
  int reached_ = 0;
};

TEST_F(TimeCounterTest, ReachesItsLimitOnceThenWaitsPausedUntilResumed) {
  counter_.Init(5);
  // 19 frames of 0.25 make 4.75, just under the limit of 5; the 20th tick reaches it.
  Ticks(19);
  EXPECT_EQ(reached_, 0);
  EXPECT_FLOAT_EQ(counter_.Time(), 4.75);
  Ticks(1);
  EXPECT_EQ(reached_, 1);
  EXPECT_FLOAT_EQ(counter_.Time(), 0);
  EXPECT_TRUE(counter_.IsPaused());
  Ticks(40);
  EXPECT_EQ(reached_, 1);

  counter_.Resume();
  Ticks(19);
  EXPECT_EQ(reached_, 1);
  Ticks(1);
  EXPECT_EQ(reached_, 2);
}

TEST_F(TimeCounterTest, ANeverInitialisedCounterReachesAtItsFirstTick) {
  // The limit is still 0 here, so the 0.25 of the first tick is already past it.
  Ticks(1);
  EXPECT_EQ(reached_, 1);
  EXPECT_TRUE(counter_.IsPaused());
  EXPECT_FLOAT_EQ(counter_.MaxTime(), 0);
}

}  // namespace
}  // namespace Game
