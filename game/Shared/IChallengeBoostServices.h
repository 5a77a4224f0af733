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

// One saved challenge entry, keyed by the challenge number; the boost button changes it and the challenge
// tutorials read it.
struct ChallengeSaveData {
  std::int32_t LevelNumber = 0;
  bool IsBonusCoinsReceived = false;
  // Bought, or won.
  bool Unlocked = false;
  bool Completed = false;
  std::int32_t CompleteCount = 0;
  // Of the best win.
  std::int32_t Stars = 0;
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
