/*
 * Plays sequences of levels through ChallengeLimitExplanations::Next and compares the requests
 * with the expected ones. The table covers the order of the explanations, their show counts and
 * their switches; the last test looks at the counters themselves. Counters start at their
 * defaults, as for a player who has seen nothing yet.
 */
#include "game/SortGame/Tutorials/ChallengeLimitExplanations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Game {
namespace {

using Level = ChallengeLimitExplanations::Level;
using Request = ChallengeLimitExplanations::Request;

// Stands for a plain sort level limited by its own content: sortChallenge stays false, so it can
// ask for the moves explanation but never for the first challenge guidance.
constexpr Level MovesSortLevel{.movesLimited = true};
constexpr Level MovesChallenge1{.movesLimited = true, .sortChallenge = true, .challengeNumber = 1};
constexpr Level MovesChallenge2{.movesLimited = true, .sortChallenge = true, .challengeNumber = 2};
constexpr Level TimeLevel{.timeLimited = true};
constexpr Level PlainLevel{};

// One play: levels and requests pair up by position, so both lists need the same length.
struct PlayCase {
  const char* name;
  LimitedMovesSystemTutorialConfig moves;
  LimitedTimeSystemTutorialConfig time;
  std::vector<Level> levels;
  std::vector<Request> requests;
};

class LimitExplanations : public ::testing::TestWithParam<PlayCase> {};

// The levels are met one after another by one player, whose counters carry over.
TEST_P(LimitExplanations, EachLevelOfAPlayAsksForItsExplanation) {
  ChallengeLimitExplanations::Counters counters;
  std::vector<Request> requests;
  for (const Level& level : GetParam().levels) {
    // The closing 1 is the first challenge's number, so MovesChallenge1 matches it and
    // MovesChallenge2 does not.
    requests.push_back(ChallengeLimitExplanations::Next(level, counters, GetParam().moves, GetParam().time, 1));
  }
  EXPECT_EQ(requests, GetParam().requests);
}

// In the first case the sort level asks at count 0, below the show count of 1. Challenge 1 then
// raises the count to 1, which rules out the moves explanation and lets the guidance through; the
// second time its text has been shown, so the answer is None. With a show count of 0 the moves
// explanation is never asked for, as 0 is not below 0.
INSTANTIATE_TEST_SUITE_P(
    Plays, LimitExplanations,
    ::testing::Values(
        // The moves explanation on a sort level's own limit; challenge 1 later starts its guidance directly.
        PlayCase{"MovesFirstOnASortLevel", {{}, true, 1}, {{}, true, 2}, {MovesSortLevel, MovesChallenge1, MovesChallenge1},
                 {Request::MovesLimit, Request::FirstChallengeLevel, Request::None}},
        // Challenge 1 met first: the moves explanation; its window's closing starts the guidance, and the
        // next play of challenge 1 starts it directly once.
        PlayCase{"MovesFirstOnChallengeOne", {{}, true, 1}, {{}, true, 2}, {MovesChallenge1, MovesChallenge1, MovesChallenge1},
                 {Request::MovesLimit, Request::FirstChallengeLevel, Request::None}},
        PlayCase{"MovesShowCountZero", {{}, true, 0}, {{}, true, 2}, {MovesChallenge1, MovesSortLevel},
                 {Request::FirstChallengeLevel, Request::None}},
        PlayCase{"MovesOff", {{}, false, 5}, {{}, true, 2}, {MovesChallenge2, MovesChallenge1},
                 {Request::None, Request::FirstChallengeLevel}},
        // The time request repeats: the counter starts rising after the first request.
        PlayCase{"TimeUpToItsShowCount", {{}, true, 1}, {{}, true, 2}, {TimeLevel, TimeLevel, TimeLevel, TimeLevel},
                 {Request::TimeLimit, Request::TimeLimit, Request::None, Request::None}},
        PlayCase{"TimeOff", {{}, true, 1}, {{}, false, 2}, {TimeLevel, PlainLevel}, {Request::None, Request::None}},
        PlayCase{"NoLimit", {{}, true, 1}, {{}, true, 2}, {PlainLevel}, {Request::None}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitExplanationCounters, KeepRisingOnLaterLimitedLevelsAndStopAtTheTop) {
  ChallengeLimitExplanations::Counters counters;
  const LimitedMovesSystemTutorialConfig moves{{}, true, 1};
  const LimitedTimeSystemTutorialConfig time{{}, true, 1};
  // The first level sets the shown flag and leaves the count at 0; the next two raise it to 2,
  // past the show count of 1.
  for (int i = 0; i < 3; ++i) ChallengeLimitExplanations::Next(MovesSortLevel, counters, moves, time, 1);
  EXPECT_TRUE(counters.limitedMovesShown);
  EXPECT_EQ(counters.limitedMovesShowCount, 2);
  // The flag has to be set by hand, because the time count rises only once the explanation has
  // been shown. One more step from the maximum would overflow a signed integer, so the count must
  // stay where it is.
  counters.limitedTimeShown = true;
  counters.limitedTimeShowCount = std::numeric_limits<std::int32_t>::max();
  ChallengeLimitExplanations::Next(TimeLevel, counters, moves, time, 1);
  EXPECT_EQ(counters.limitedTimeShowCount, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Game
