/*
 * Drives a timer service with a hand-moved clock and records which callbacks each poll fires, so
 * order and due times are checked without real waiting.
 */
#include "engine/async/TimerService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(TimerService, FiresDueTimersInDueOrderOncePerPoll) {
  ManualClock clock;
  TimerService timers(clock);
  std::vector<std::string> fired;
  timers.Schedule(2.0, [&] { fired.push_back("2s"); });
  timers.Schedule(0.5, [&] { fired.push_back("0.5s"); });
  timers.Schedule(0.5, [&] {
    fired.push_back("0.5s second");
    timers.Schedule(0, [&] { fired.push_back("scheduled while polling"); });
  });
  timers.Schedule(-1, [&] { fired.push_back("negative"); });

  clock.Advance(0.4);
  timers.Poll();
  EXPECT_THAT(fired, ElementsAre("negative"));
  // At 1.4 both 0.5 timers are due. The timer scheduled by the second is due at 1.4 too, but this
  // poll had already taken its batch, so it fires in the next one.
  clock.Advance(1.0);
  timers.Poll();
  EXPECT_THAT(fired, ElementsAre("negative", "0.5s", "0.5s second"));
  timers.Poll();
  EXPECT_THAT(fired, ElementsAre("negative", "0.5s", "0.5s second", "scheduled while polling"));
  clock.Advance(0.6);
  timers.Poll();
  EXPECT_EQ(fired.back(), "2s");
  EXPECT_EQ(timers.PendingCount(), 0u);
}

}  // namespace
}  // namespace engine
