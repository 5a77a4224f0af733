#pragma once

#include <cstdint>
#include <vector>

namespace Game {

// What the level-end boost button reads of the challenges' configuration; the challenges feature answers.
class IChallengeRewardsConfig {
 public:
  virtual ~IChallengeRewardsConfig() = default;
  // The boost pays the shell's configured boost coins instead of the star coins.
  virtual bool UseBoostCoinsReward() const = 0;
};

// The stars of the last counted challenge; the challenges feature answers.
class IChallengeStarsStatus {
 public:
  virtual ~IChallengeStarsStatus() = default;
  virtual std::int32_t CurrentChallengeStars() const = 0;
};

// The part of a saved challenge entry the boost button changes and the challenge tutorials read.
struct ChallengeSaveData {
  std::int32_t LevelNumber = 0;
  bool IsBonusCoinsReceived = false;
  // Bought.
  bool Unlocked = false;
  bool Completed = false;
};

// The challenges record: callers change its entries in place and then ask for a save; the challenges
// feature answers.
class IChallengesSaver {
 public:
  virtual ~IChallengesSaver() = default;
  virtual std::vector<ChallengeSaveData>& Challenges() = 0;
  // Schedules a save of the record as it now stands.
  virtual void SaveLastExistedSaveChallenge() = 0;
};

}  // namespace Game
