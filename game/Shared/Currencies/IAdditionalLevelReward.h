#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

enum class CoinsAdditionalRewardType : std::int32_t {
  None = 0,
  RouletteRewardMultiplier = 1,
  FixedAdditionalReward = 2,
  Multiplier = 3
};

struct LevelRange {
  std::int32_t From = -1;
  std::int32_t To = -1;
};

// The base of the level-end bonus offers: the levels an offer is made on.
struct CoinsAdditionalRewardConfig {
  virtual ~CoinsAdditionalRewardConfig() = default;
  std::vector<LevelRange> LevelsToShowFromTo;
  std::vector<std::int32_t> ExcludedLevels;
};
struct RouletteMultiplierConfig final : CoinsAdditionalRewardConfig {
  std::vector<std::int32_t> SectorsMultipliers;
  std::vector<std::string> SectorsColors;
  std::vector<float> SectorsAreas;
};
struct FixedAmountConfig final : CoinsAdditionalRewardConfig {
  std::int32_t AdditionalCoins = 0;
};
struct FixedMultiplierConfig final : CoinsAdditionalRewardConfig {
  std::int32_t Multiplier = 1;
};

// One mode's level-end bonus: the offers in the order they are tried; an absent offer is never made.
struct CoinsAdditionalRewardConfigs {
  bool IsEnabled = false;
  std::optional<Game::RouletteMultiplierConfig> RouletteMultiplierConfig;
  std::optional<Game::FixedAmountConfig> FixedAmountConfig;
  std::optional<Game::FixedMultiplierConfig> FixedMultiplierConfig;
};

MORDANE_CONFIG_RECORD(LevelRange, From, To)
MORDANE_CONFIG_RECORD(RouletteMultiplierConfig, LevelsToShowFromTo, ExcludedLevels, SectorsMultipliers, SectorsColors,
                      SectorsAreas)
MORDANE_CONFIG_RECORD(FixedAmountConfig, LevelsToShowFromTo, ExcludedLevels, AdditionalCoins)
MORDANE_CONFIG_RECORD(FixedMultiplierConfig, LevelsToShowFromTo, ExcludedLevels, Multiplier)
MORDANE_CONFIG_RECORD(CoinsAdditionalRewardConfigs, IsEnabled, RouletteMultiplierConfig, FixedAmountConfig,
                      FixedMultiplierConfig)

using AdditionalReward = std::pair<CoinsAdditionalRewardType, std::shared_ptr<const CoinsAdditionalRewardConfig>>;

// The level-end bonus: which offer a level gets, and the rewarded ad that grants it. The level-end windows
// use it when the feature is bound; without it no level has a bonus.
class IAdditionalLevelReward {
 public:
  virtual ~IAdditionalLevelReward() = default;
  // The mode is "Sort", "Mordane" or "TimeAttack".
  virtual AdditionalReward TryGetAdditionalReward(const std::string& mode, std::int32_t level) = 0;
  // True when the ad was watched; the caller grants the bonus.
  virtual engine::Task<bool> WatchAdForReward(std::string placement) = 0;
};

}  // namespace Game
