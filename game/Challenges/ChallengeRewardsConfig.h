/*
 * Narrows the shared challenge configs to the single flag that users of IChallengeRewardsConfig
 * need.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/IChallengeBoostServices.h"

namespace Game {

// What the level-end boost button reads of "challenges_rewards".
class ChallengeRewardsConfig final : public IChallengeRewardsConfig {
 public:
  using Inject = engine::Constructor<std::shared_ptr<ChallengeConfigs>>;
  explicit ChallengeRewardsConfig(std::shared_ptr<ChallengeConfigs> configs) : configs_(std::move(configs)) {}

  // Read from the shared configs on each call, not cached at construction, so configs_ must not be
  // null.
  bool UseBoostCoinsReward() const override { return configs_->ChallengesRewards.UseBoostCoinsReward; }

 private:
  std::shared_ptr<ChallengeConfigs> configs_;
};

}  // namespace Game
