/*
 * Chooses at most one explanation per created level and updates the player's counters on the way.
 * The time limit is looked at first and settles the matter, so a level with both limits never
 * reaches the moves rules.
 */
#include "game/SortGame/Tutorials/ChallengeLimitExplanations.h"

#include <limits>

namespace Game {
namespace {

// The counters keep rising on every later limited level; they stop at the top instead of wrapping.
void Raise(std::int32_t& counter) {
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

}  // namespace

ChallengeLimitExplanations::Request ChallengeLimitExplanations::Next(const Level& level, Counters& counters,
                                                                     const LimitedMovesSystemTutorialConfig& moves,
                                                                     const LimitedTimeSystemTutorialConfig& time,
                                                                     std::int32_t firstChallengeTarget) {
  if (level.timeLimited) {
    // Raised before the comparison. With a show count of 2, the first level asks at count 0, the
    // second at 1, and the third reaches 2 and gets None.
    if (counters.limitedTimeShown) Raise(counters.limitedTimeShowCount);
    if (!time.isEnabled || counters.limitedTimeShowCount >= time.showCount) return Request::None;
    counters.limitedTimeShown = true;
    return Request::TimeLimit;
  }
  if (!level.movesLimited) return Request::None;
  if (counters.limitedMovesShown) Raise(counters.limitedMovesShowCount);
  // When this fails the level still falls through to the first challenge check below.
  if (moves.isEnabled && counters.limitedMovesShowCount < moves.showCount && !counters.limitedMovesShown) {
    counters.limitedMovesShown = true;
    return Request::MovesLimit;
  }
  if (!level.sortChallenge || counters.tutorialTextShown || level.challengeNumber != firstChallengeTarget) {
    return Request::None;
  }
  counters.tutorialTextShown = true;
  return Request::FirstChallengeLevel;
}

}  // namespace Game
