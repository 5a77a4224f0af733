#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "game/Shared/Currencies/CoinRewardConfig.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"

namespace Game {

// The level-end bonus of each mode from "sort_additional_coins_reward" and "mordane_additional_coins_reward",
// and of the time attack from "time_attack_additional_coins_reward".
class AdditionalLevelReward final : public IAdditionalLevelReward {
 public:
  using TimeAttackBonus = std::shared_ptr<const std::optional<CoinsAdditionalRewardConfigs>>;
  // Without an advertiser no ad is ever watched; without the time attack's record it has no bonus.
  AdditionalLevelReward(std::shared_ptr<CoinRewardConfig> config, TimeAttackBonus timeAttack,
                        std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers);

  AdditionalReward TryGetAdditionalReward(const std::string& mode, std::int32_t level) override;
  engine::Task<bool> WatchAdForReward(std::string placement) override;

  // An offer admits a level that lies in one of its ranges (a negative bound leaves that side open) and is
  // not excluded.
  static bool Admits(const CoinsAdditionalRewardConfig& offer, std::int32_t level);
  // The first offer of `configs` that admits the level, in the order roulette, fixed amount, multiplier.
  static AdditionalReward Choose(const std::optional<CoinsAdditionalRewardConfigs>& configs, std::int32_t level);

 private:
  std::shared_ptr<CoinRewardConfig> config_;
  TimeAttackBonus timeAttack_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

}  // namespace Game
