#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/Shared/GameMode.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelProvider.h"

namespace Game::Ads {

// What the level-flow ads read of the game's place: the mode, the challenge being played and every level
// counter, taken at one moment.
struct AdLevelState {
  GameMode Mode = GameMode::Mordane;
  bool ChallengeActive = false;
  std::optional<ChallengeLevelInfo> Challenge;
  std::int32_t CurrentLevelNumber = 0;
  std::int32_t MordaneLevelNumber = 0;
  std::int32_t SortLevelNumber = 0;
  std::int32_t TimeAttackLevelNumber = 0;

  static AdLevelState Read(LevelProvider& levels, const IChallengesLevelProvider& challenges,
                           const ITimeAttackLevelProvider& timeAttack);

  bool InTimeAttack() const { return ChallengeActive && Challenge && Challenge->IsTimeAttack; }
  // "TimeAttack" or "Challenges" while a challenge runs (also when none is known), otherwise the mode's name.
  std::string ModePrefix() const;
  // The level an interstitial reports: the time-attack level, the challenge's own number, or the current
  // level (also during a challenge that is not known yet).
  std::int32_t InterstitialLevel() const;
  // Sort, shapes and time-attack levels together, as the ad breaks judge the player.
  std::int32_t OverallLevel() const { return SortLevelNumber + MordaneLevelNumber + TimeAttackLevelNumber; }
};

// The state now; the level-flow ads and the breaks read it.
class IAdLevelState {
 public:
  virtual ~IAdLevelState() = default;
  virtual AdLevelState Read() const = 0;
};

// Reads the state through the shared level, challenge and time-attack providers.
class AdLevelReader final : public IAdLevelState {
 public:
  void Inject(std::shared_ptr<LevelProvider> levels, std::shared_ptr<IChallengesLevelProvider> challenges,
              std::shared_ptr<ITimeAttackLevelProvider> timeAttack) {
    levels_ = std::move(levels);
    challenges_ = std::move(challenges);
    timeAttack_ = std::move(timeAttack);
  }
  AdLevelState Read() const override { return AdLevelState::Read(*levels_, *challenges_, *timeAttack_); }

 private:
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
};

}  // namespace Game::Ads
