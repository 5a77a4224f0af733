/*
 * Checks the roulette's arithmetic with tables of cases: stale days, day starts, sector weights,
 * the draw and the log text. The day tests use a fixed 10:00 as the current time, so their results
 * do not depend on the clock. The weight tests start from one small wheel whose numbers can be
 * followed by hand, and compare with a tolerance because the shares are float quotients.
 */
#include "game/Shared/Roulette/RouletteDraw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/InGameEvents/DateTimeParser.h"
#include "game/Shared/Roulette/testing/RouletteRig.h"

namespace Game {
namespace {

using Corvath::Saves::UtcTime;
using ::testing::FloatNear;
using testing::June15At;
using ::testing::Pointwise;

struct StaleCase {
  const char* name;
  UtcTime start;
  bool stale;
};

TEST(RouletteDayTest, AStoredDayIsStaleWhenInTheFutureExactlyNowOrOlderThanTheLimit) {
  const UtcTime now = June15At(10);
  const std::int32_t day = 86'400;
  for (const StaleCase& c :
       {StaleCase{"passed 0", now, true}, StaleCase{"a future start", now + std::chrono::hours(1), true},
        StaleCase{"one second past the limit", now - std::chrono::seconds(day + 1), true},
        StaleCase{"exactly the limit", now - std::chrono::seconds(day), false},
        StaleCase{"an hour ago", now - std::chrono::hours(1), false},
        StaleCase{"no day yet", DateTimeParser::DefaultDateTime(), true}}) {
    EXPECT_EQ(RouletteDraw::IsDayStale(c.start, now, day), c.stale) << c.name;
  }
}

struct DayStartCase {
  const char* resetTime;
  std::int32_t timer;
  UtcTime start;
};

TEST(RouletteDayTest, ANewDayStartsAtTodaysResetTimeOrATimerEarlierWhileThatLiesAhead) {
  // The 48-hour case checks that the two adjustments do not disturb each other: going back from
  // 12:00 leaves a start 46 hours ago, less than one timer, so no whole step is added again.
  for (const DayStartCase& c :
       {DayStartCase{"00:00:00", 24, June15At(0)}, DayStartCase{"12:00:00", 24, June15At(12) - std::chrono::hours(24)},
        DayStartCase{"12:00:00", 12, June15At(0)}, DayStartCase{"00:00:00", 12, June15At(0)},
        DayStartCase{"00:00:00", 4, June15At(8)}, DayStartCase{"12:00:00", 48, June15At(12) - std::chrono::hours(48)},
        DayStartCase{"09:30:15", 24, June15At(9, 30) + std::chrono::seconds(15)}}) {
    EXPECT_EQ(RouletteDraw::DayStartFor(June15At(10), c.resetTime, c.timer), c.start) << c.resetTime << " " << c.timer;
  }
  // The texts fail at different checks: "12:00" lacks the second colon, "12::00" has an empty
  // middle piece, and "1:2:3 " ends in a blank that the number does not consume.
  for (const char* bad : {"12:00", "", "a:b:c", "1:2:3:4", "12::00", "1:2:3 "}) {
    EXPECT_THROW(RouletteDraw::DayStartFor(June15At(10), bad, 24), std::invalid_argument) << bad;
  }
  EXPECT_THROW(RouletteDraw::DayStartFor(June15At(10), "00:00:00", 0), std::invalid_argument);
}

// Four sectors of classes Low, Medium, High, Low with multipliers 1, 0.5 and 0.25.
RouletteProbabilityConfigs FourSectorWeights() {
  RouletteProbabilityConfigs configs;
  configs.SectorsNumber = 4;
  // The first row adds up to 100 and the second is flat, so a result shows at once which row was
  // read and whether weight was lost.
  configs.SectorsProbabilities = {{10, 20, 40, 30}, {1, 1, 1, 1}};
  configs.ProbabilityDistributions = {ProbabilityType::Low, ProbabilityType::Medium, ProbabilityType::High,
                                      ProbabilityType::Low};
  configs.ProbabilityTypesList = {
      {ProbabilityType::Low, 1}, {ProbabilityType::Medium, 0.5f}, {ProbabilityType::High, 0.25f}};
  return configs;
}

struct WeightsCase {
  const char* name;
  std::int32_t spinsToday;
  std::vector<std::int32_t> history;
  std::vector<std::int32_t> locked;
  std::vector<float> weights;
};

TEST(RouletteWeightsTest, RowByDailySpinThenHistoryMultipliersThenLockedShares) {
  // High sector 2 drawn: 40 → 10, the 30 shared by the three lower sectors (+10 each) → 20 30 10 40; then
  // Medium sector 1: 30 → 15, the 15 shared by the two Low sectors → 27.5 15 10 47.5; sector 3 locked: its
  // 47.5 spread over the other three.
  const float share = 47.5f / 3;
  // The cases on the first row all keep its total of 100, since history and locks here just move
  // weight between sectors. In the last case both 9 and -1 must be skipped before they are used as
  // an index.
  for (const WeightsCase& c : {
           WeightsCase{"the first spin's row", 0, {}, {}, {10, 20, 40, 30}},
           WeightsCase{"the last row serves every later spin", 5, {}, {}, {1, 1, 1, 1}},
           WeightsCase{"history with redistribution", 0, {2, 1}, {}, {27.5f, 15, 10, 47.5f}},
           WeightsCase{"a locked share spread", 0, {2, 1}, {3}, {27.5f + share, 15 + share, 10 + share, 0}},
           WeightsCase{"a sector outside the wheel moves nothing", 0, {9, -1}, {}, {10, 20, 40, 30}},
       }) {
    EXPECT_THAT(RouletteDraw::SectorWeights(FourSectorWeights(), c.spinsToday, c.history, c.locked),
                Pointwise(FloatNear(1e-4f), c.weights))
        << c.name;
  }
}

TEST(RouletteWeightsTest, TheLowestClassLosesItsShareAndALargeMultiplierTakesFromTheLowerClasses) {
  RouletteProbabilityConfigs configs = FourSectorWeights();
  // Low is the lowest class on this wheel, so the 5 that sector 0 loses goes to no other sector
  // and the total falls from 100 to 95.
  configs.ProbabilityTypesList[0].Multiplier = 0.5f;
  EXPECT_THAT(RouletteDraw::SectorWeights(configs, 0, {0}, {}),
              Pointwise(FloatNear(1e-4f), std::vector<float>{5, 20, 40, 30}));
  // High at 2 lifts sector 2 from 40 to 80, and the extra 40 is taken from the three lower
  // sectors, 40 / 3 from each, so the total stays 100. Low's changed multiplier plays no part, as
  // no Low sector is in this history.
  configs.ProbabilityTypesList[2].Multiplier = 2;
  EXPECT_THAT(RouletteDraw::SectorWeights(configs, 0, {2}, {}),
              Pointwise(FloatNear(1e-4f), std::vector<float>{10 - 40.0f / 3, 20 - 40.0f / 3, 80, 30 - 40.0f / 3}));
}

TEST(RouletteWeightsTest, AConfigurationLackingAnEntryIsAnError) {
  RouletteProbabilityConfigs noRows = FourSectorWeights();
  noRows.SectorsProbabilities.clear();
  RouletteProbabilityConfigs shortRow = FourSectorWeights();
  // Leaves three weights against a SectorsNumber of 4.
  shortRow.SectorsProbabilities[0].pop_back();
  RouletteProbabilityConfigs noMultiplier = FourSectorWeights();
  // Removes High's multiplier. Multipliers are looked up just for drawn sectors, so the last check
  // below needs the High sector 2 in its history to reach the error.
  noMultiplier.ProbabilityTypesList.pop_back();
  EXPECT_THROW(RouletteDraw::SectorWeights(noRows, 0, {}, {}), std::invalid_argument);
  EXPECT_THROW(RouletteDraw::SectorWeights(shortRow, 0, {}, {}), std::invalid_argument);
  EXPECT_THROW(RouletteDraw::SectorWeights(noMultiplier, 0, {2}, {}), std::invalid_argument);
}

struct DrawCase {
  const char* name;
  std::vector<float> weights;
  float r;
  std::vector<std::int32_t> locked;
  std::int32_t sector;
};

TEST(RouletteDrawTest, TheFirstSectorWhoseRunningSumExceedsTheDrawAndNeverALockedOne) {
  for (const DrawCase& c : {
           // The running sums of {0, 2, 0, 3} are 0, 2, 2, 5: a draw of 0 is first exceeded at
           // sector 1, a draw of 2 at sector 3. In the third case no sum exceeds 5, and the search
           // from the end passes the empty sector 3 and stops at 2.
           DrawCase{"zero skips the empty sectors", {0, 2, 0, 3}, 0, {}, 1},
           DrawCase{"a running sum equal to the draw goes on", {0, 2, 0, 3}, 2, {}, 3},
           DrawCase{"the total takes the last sector with weight", {0, 2, 3, 0}, 5, {3}, 2},
           DrawCase{"no weight takes the first sector not locked", {0, 0, 0, 0}, 0, {0, 1}, 2},
           DrawCase{"no weight and nothing locked", {0, 0, 0}, 0, {}, 0},
       }) {
    EXPECT_EQ(RouletteDraw::DrawSector(c.weights, c.r, c.locked), c.sector) << c.name;
  }
}

TEST(RouletteDrawTest, LogTextsJoinWithColons) {
  // 150.9 has no exact float value, so this also checks that the text is rounded and not written
  // with all its digits.
  EXPECT_EQ(RouletteDraw::JoinForLog(std::vector<float>{150.9f, 2, 0.5f}), "150.9 : 2 : 0.5");
  EXPECT_EQ(RouletteDraw::JoinForLog(std::vector<std::int32_t>{}), "");
}

}  // namespace
}  // namespace Game
