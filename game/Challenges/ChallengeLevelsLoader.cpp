/*
 * Turns the configured order and pool of challenges into one list of records with rewards and
 * unlock targets. Load drives it: the records are numbered first, because both the reward and the
 * unlock step are looked up by LevelNumber. The records are shared pointers, so the targets
 * written afterwards show in the list that Load stores. Challenges and both Find overloads read
 * that list and find nothing before the first Load.
 */
#include "game/Challenges/ChallengeLevelsLoader.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "framework/Scripts/Utils/StringExtensions.h"

namespace Game {

int ChallengesLevelLoadingService::PoolIndex(const std::string& id) const {
  const std::vector<ChallengeConfig>& pool = configs_->ChallengesLevels.levels;
  for (std::size_t index = 0; index < pool.size(); ++index) {
    if (Corvath::Utils::StringExtensions::EqualsIgnoreCase(pool[index].ChallengeLevelId, id)) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

std::int32_t ChallengesLevelLoadingService::ModeLevelNumber(const ChallengeConfig& config) const {
  switch (config.Mode) {
    case GameMode::Mordane:
      return shapesLevels_->GetLevelNumber(config.ModeLevelId);
    case GameMode::Sort: {
      const int number = sortLevels_->GetLevelNumber(config.ModeLevelId);
      // Sort falls back on the record's own LevelNumber when the lookup gives -1; Mordane passes
      // on whatever its lookup returns.
      return number == -1 ? config.LevelNumber : number;
    }
    default:
      return config.ModeLevelNumber;
  }
}

std::shared_ptr<ChallengeConfig> ChallengesLevelLoadingService::LoadChallengeConfig(const std::string& id) const {
  const int index = PoolIndex(id);
  if (index < 0) return nullptr;
  auto config = std::make_shared<ChallengeConfig>(configs_->ChallengesLevels.levels[static_cast<std::size_t>(index)]);
  // Unlike LoadAllLevelsConfigs, this leaves LevelNumber as the pool has it and does not swap in
  // the tutorial level.
  config->ModeLevelNumber = ModeLevelNumber(*config);
  return config;
}

std::vector<std::shared_ptr<ChallengeConfig>> ChallengesLevelLoadingService::LoadAllLevelsConfigs() {
  const std::vector<std::string>& order = configs_->ChallengeLevelsOrder.Main;
  // An id named twice shares its one record, as the pool holds it once.
  std::vector<std::shared_ptr<ChallengeConfig>> byPoolIndex(configs_->ChallengesLevels.levels.size());
  std::vector<std::shared_ptr<ChallengeConfig>> numbered;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int index = PoolIndex(order[i]);
    if (index < 0) {
      engine::Log::Error("[Challenges] No challenge \"" + order[i] + "\" in challenges_levels: the list ends at " +
                         std::to_string(i));
      break;
    }
    // Slots go by pool index, so ids that differ only in case reach the same record.
    auto& config = byPoolIndex[static_cast<std::size_t>(index)];
    if (!config) config = std::make_shared<ChallengeConfig>(configs_->ChallengesLevels.levels[static_cast<std::size_t>(index)]);
    // Comes before the two assignments below, so a record fresh from the pool is looked up by its
    // configured ModeLevelId, and Sort's fallback sees the pool's LevelNumber, not the position in
    // the order.
    config->ModeLevelNumber = ModeLevelNumber(*config);
    config->LevelNumber = static_cast<std::int32_t>(i) + 1;
    if (i == 0) config->ModeLevelId = ChallengeTutorialLevelModelId;
    numbered.push_back(config);
  }
  return numbered;
}

std::vector<std::shared_ptr<ChallengeReward>> ChallengesRewardsCalculatingService::CalculateAllRewards(
    const std::vector<std::shared_ptr<ChallengeConfig>>& configs) {
  std::vector<std::shared_ptr<ChallengeReward>> rewards;
  rewards.reserve(configs.size());
  for (const auto& config : configs) rewards.push_back(CalculateChallengeReward(*config));
  return rewards;
}

std::shared_ptr<ChallengeReward> ChallengesRewardsCalculatingService::CalculateChallengeReward(
    const ChallengeConfig& config) {
  const ChallengesRewardsConfig& rewards = configs_->ChallengesRewards;
  std::int32_t coins = rewards.RewardFor(config.LevelNumber);
  // An amount of zero or less counts as not configured. With a step of 10, configured amounts of
  // 50, 0, 0 give 50, 60, 70, so calls must come in play order.
  if (coins <= 0) coins = previousReward_ + rewards.RewardIncrementStep;
  // Stored before a completed challenge's coins are zeroed, so the challenges after it still build
  // on the full amount.
  previousReward_ = coins;
  auto reward = std::make_shared<ChallengeReward>();
  reward->Coins = coins;
  if (IsChallengeCompleted(config)) reward->UpdateRewardForCompletedChallenge();
  return reward;
}

void ChallengeLevelsLoader::Load() {
  const std::vector<std::shared_ptr<ChallengeConfig>> configs = levels_->LoadAllLevelsConfigs();
  const std::vector<std::shared_ptr<ChallengeReward>> rewards = rewards_->CalculateAllRewards(configs);
  SetUnlockTargets(configs);
  challenges_.clear();
  for (std::size_t i = 0; i < configs.size(); ++i) challenges_.push_back({configs[i], rewards[i]});
}

void ChallengeLevelsLoader::SetUnlockTargets(const std::vector<std::shared_ptr<ChallengeConfig>>& configs) const {
  const ChallengesUnlockStepConfig& steps = configs_->ChallengesUnlockStep;
  if (steps.UnlockRules.empty() && !configs.empty()) {
    engine::Log::Error("[Challenges] challenges_unlockstep has no unlock rules: no challenge opens");
  }
  std::int64_t target = 0;
  for (const auto& config : configs) {
    const std::optional<std::int32_t> step = steps.StepFor(config->LevelNumber);
    // Steps of 0, 0, 1, 1 give targets 0, 0, 1, 2. The sum is 64-bit and capped, so a large one
    // cannot overflow the 32-bit target. A challenge without a step gets the maximum, and later
    // non-negative steps keep the sum there.
    target = step ? std::min<std::int64_t>(target + *step, std::numeric_limits<std::int32_t>::max())
                  : std::numeric_limits<std::int32_t>::max();
    config->OpenRule.TargetLevel = static_cast<std::int32_t>(target);
  }
}

std::vector<ChallengeLevelInfo> ChallengeLevelsLoader::Challenges() const {
  std::vector<ChallengeLevelInfo> infos;
  infos.reserve(challenges_.size());
  for (const ChallengeData& challenge : challenges_) infos.push_back(challenge.Config->Info());
  return infos;
}

const ChallengeData* ChallengeLevelsLoader::Find(std::int32_t levelNumber) const {
  const auto found = std::find_if(challenges_.begin(), challenges_.end(), [levelNumber](const ChallengeData& challenge) {
    return challenge.Config->LevelNumber == levelNumber;
  });
  // The result points into challenges_, so it holds only until the next Load.
  return found == challenges_.end() ? nullptr : &*found;
}

const ChallengeData* ChallengeLevelsLoader::Find(const ChallengeConfig& config) const {
  // Compares addresses: a copy with equal fields, such as one from LoadChallengeConfig, is not
  // found.
  const auto found = std::find_if(challenges_.begin(), challenges_.end(),
                                  [&config](const ChallengeData& challenge) { return challenge.Config.get() == &config; });
  return found == challenges_.end() ? nullptr : &*found;
}

}  // namespace Game
