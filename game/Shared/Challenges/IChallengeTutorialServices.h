#pragma once

#include <vector>

#include "game/Shared/IChallengesLevelProvider.h"

// What the challenges-page tutorial reads of the challenges' configuration; the challenges feature answers.
namespace Game {

// The configured challenges, in configuration order.
class IChallengeLevelsLoader {
 public:
  virtual ~IChallengeLevelsLoader() = default;
  // Builds the list from the configuration and the save; the home window's preparation calls it once.
  virtual void Load() = 0;
  virtual std::vector<ChallengeLevelInfo> Challenges() const = 0;
};

// Whether the player has come far enough in the challenge's mode to buy it.
class IChallengeAvailabilityChecker {
 public:
  virtual ~IChallengeAvailabilityChecker() = default;
  virtual bool IsChallengeAvailable(const ChallengeLevelInfo& challenge) const = 0;
};

}  // namespace Game
