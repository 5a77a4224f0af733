/*
 * Checks the real boot clock; two readings may be equal, so only a step backwards fails.
 */
#include "platform/device/BootClock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BootClockTest, CountsForwardFromBoot) {
  const BootClock clock;
  const double first = clock.ElapsedRealtimeMilliseconds();
  EXPECT_GT(first, 0);
  EXPECT_GE(clock.ElapsedRealtimeMilliseconds(), first);
}

}  // namespace
}  // namespace platform
