/*
 * Runs the clock text over a table of times and the text each must give, covering wrapped hours,
 * fractions, negative times and non-finite input.
 */
#include "game/Shared/Challenges/ClockText.h"

#include <gtest/gtest.h>

#include <limits>

namespace Game {
namespace {

struct ClockCase {
  double seconds;
  const char* shown;
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ShowsTheMinutesAndWholeSecondsOfTheSpan) {
  EXPECT_EQ(ClockText::MinutesSeconds(GetParam().seconds), GetParam().shown) << GetParam().seconds;
}

INSTANTIATE_TEST_SUITE_P(Times, ClockTextTest,
                         ::testing::Values(ClockCase{95, "01:35"}, ClockCase{600, "10:00"}, ClockCase{0, "00:00"},
                                           ClockCase{59.9, "00:59"}, ClockCase{-5.5, "00:05"},
                                           ClockCase{3725, "02:05"}, ClockCase{1e6, "46:40"},
                                           ClockCase{std::numeric_limits<double>::infinity(), "00:00"},
                                           ClockCase{std::numeric_limits<double>::quiet_NaN(), "00:00"}));

}  // namespace
}  // namespace Game
