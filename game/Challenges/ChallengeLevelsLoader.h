#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/ShapesGame/Level/MordaneLevelLoadingService.h"
#include "game/Shared/Challenges/IChallengeTutorialServices.h"
#include "game/SortGame/ISortLevelLoadingService.h"

namespace Game {

// The coins a challenge pays; a challenge already won pays nothing more.
struct ChallengeReward {
  std::int32_t Coins = 0;
  bool isRewardUpdatedForCompletedChallenge = false;

  void UpdateRewardForCompletedChallenge() {
    if (isRewardUpdatedForCompletedChallenge) return;
    Coins = 0;
    isRewardUpdatedForCompletedChallenge = true;
  }
};

// One loaded challenge. The cards, the provider and the signals share the same objects.
struct ChallengeData {
  std::shared_ptr<ChallengeConfig> Config;
  std::shared_ptr<ChallengeReward> Reward;
};

// Numbers the challenges of the order and fills in their mode level numbers.
class ChallengesLevelLoadingService {
 public:
  // The first challenge always plays this level, whatever its configured level.
  static constexpr const char* ChallengeTutorialLevelModelId = "Level_1700";

  using Inject = engine::Constructor<std::shared_ptr<ChallengeConfigs>, std::shared_ptr<Shapes::IMordaneLevelLoadingService>,
                                     std::shared_ptr<ISortLevelLoadingService>>;
  ChallengesLevelLoadingService(std::shared_ptr<ChallengeConfigs> configs,
                                std::shared_ptr<Shapes::IMordaneLevelLoadingService> shapesLevels,
                                std::shared_ptr<ISortLevelLoadingService> sortLevels)
      : configs_(std::move(configs)), shapesLevels_(std::move(shapesLevels)), sortLevels_(std::move(sortLevels)) {}

  // In play order. An id the pool lacks is logged and ends the list there, so the numbers of the challenges
  // before it, and the save's entries keyed by them, stay as they were.
  std::vector<std::shared_ptr<ChallengeConfig>> LoadAllLevelsConfigs();
  // A copy of the pool's record with its mode level number filled in; none when the pool lacks the id.
  std::shared_ptr<ChallengeConfig> LoadChallengeConfig(const std::string& id) const;

 private:
  // The index in the pool of the first record with this id (case ignored), or -1.
  int PoolIndex(const std::string& id) const;
  std::int32_t ModeLevelNumber(const ChallengeConfig& config) const;

  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<Shapes::IMordaneLevelLoadingService> shapesLevels_;
  std::shared_ptr<ISortLevelLoadingService> sortLevels_;
};

// The coins of each challenge: the configured amount, else the previous one plus the step.
class ChallengesRewardsCalculatingService {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ChallengeConfigs>, std::shared_ptr<ChallengesSaver>>;
  ChallengesRewardsCalculatingService(std::shared_ptr<ChallengeConfigs> configs, std::shared_ptr<ChallengesSaver> saver)
      : configs_(std::move(configs)), saver_(std::move(saver)) {}

  std::vector<std::shared_ptr<ChallengeReward>> CalculateAllRewards(
      const std::vector<std::shared_ptr<ChallengeConfig>>& configs);
  std::shared_ptr<ChallengeReward> CalculateChallengeReward(const ChallengeConfig& config);
  bool IsChallengeCompleted(const ChallengeConfig& config) const { return saver_->IsCompleted(config.LevelNumber); }

 private:
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::int32_t previousReward_ = 0;
};

// Builds the numbered challenge list once, when the home window is prepared, and keeps it for the process.
class ChallengeLevelsLoader final : public IChallengeLevelsLoader {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ChallengeConfigs>, std::shared_ptr<ChallengesLevelLoadingService>,
                                     std::shared_ptr<ChallengesRewardsCalculatingService>>;
  ChallengeLevelsLoader(std::shared_ptr<ChallengeConfigs> configs, std::shared_ptr<ChallengesLevelLoadingService> levels,
                        std::shared_ptr<ChallengesRewardsCalculatingService> rewards)
      : configs_(std::move(configs)), levels_(std::move(levels)), rewards_(std::move(rewards)) {}

  // Numbering, rewards, then the unlock targets as running sums of the steps. Without unlock rules nothing
  // opens: logged, and every target is out of reach.
  void Load() override;
  const std::vector<ChallengeData>& ChallengesData() const { return challenges_; }
  std::vector<ChallengeLevelInfo> Challenges() const override;
  // The loaded challenge of this number, or none.
  const ChallengeData* Find(std::int32_t levelNumber) const;
  // The loaded challenge holding this very record, or none.
  const ChallengeData* Find(const ChallengeConfig& config) const;

 private:
  void SetUnlockTargets(const std::vector<std::shared_ptr<ChallengeConfig>>& configs) const;

  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengesLevelLoadingService> levels_;
  std::shared_ptr<ChallengesRewardsCalculatingService> rewards_;
  std::vector<ChallengeData> challenges_;
};

}  // namespace Game
