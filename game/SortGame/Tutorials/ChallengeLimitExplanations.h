#pragma once

#include <cstdint>

#include "game/Shared/Configs/TutorialsConfig.h"

namespace Game {

// Which explanation a newly created level asks for: the moves limit once in the player's whole play, the
// time limit until its counter reaches its show count, and otherwise, on a moves-limited sort challenge,
// the first challenge level's guidance directly. The counters are the player's stored preferences.
class ChallengeLimitExplanations {
 public:
  // The level as the explanations see it.
  struct Level {
    // A challenge with a time mission, or a plain sort level whose content has its time limit on.
    bool timeLimited = false;
    // The same for a moves limit.
    bool movesLimited = false;
    // A challenge of the sort mode is played, not the time attack.
    bool sortChallenge = false;
    // The challenge's own number; 0 outside challenges.
    std::int32_t challengeNumber = 0;
  };
  // "ChallengesLimitedTimeShown", "ChallengesLimitedTimeShowCount", "ChallengesLimitedMovesShown",
  // "ChallengesLimitedMovesShowCount", "ChallengesTutorialTextShown".
  struct Counters {
    bool limitedTimeShown = false;
    std::int32_t limitedTimeShowCount = 0;
    bool limitedMovesShown = false;
    std::int32_t limitedMovesShowCount = 0;
    bool tutorialTextShown = false;
  };
  enum class Request { None, TimeLimit, MovesLimit, FirstChallengeLevel };

  // Updates the counters for the level and tells what to ask for. `firstChallengeTarget` is the challenge
  // number of the first challenge level tutorial.
  static Request Next(const Level& level, Counters& counters, const LimitedMovesSystemTutorialConfig& moves,
                      const LimitedTimeSystemTutorialConfig& time, std::int32_t firstChallengeTarget);
};

}  // namespace Game
