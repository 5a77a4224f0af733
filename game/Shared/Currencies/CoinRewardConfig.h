#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"

namespace Game {

// Where coins come from.
enum class CoinSource : std::int32_t {
  LevelCompletion = 0,
  NotEnoughCoinsPopUp = 1,
  BoostCoins = 2,
  ChallengeCompleting = 3,
  InGameEventCompletion = 4,
  DailyEventReward = 5,
  ShopAdCoins = 6,
  RouletteSector = 7,
  Purchase = 8,
};

// The coins one source pays: a whole number from MinReward to MaxReward, both included.
struct CoinSourceConfig {
  Game::CoinSource Source = Game::CoinSource::LevelCompletion;
  std::int32_t MinReward = 0;
  std::int32_t MaxReward = 0;
};
// An amount below 0 would take coins, and MaxReward below MinReward leaves no amount to draw.
inline void DescribeRanges(Corvath::Configs::RangeChecker& check, CoinSourceConfig& config) {
  check.Refuse("MinReward", config.MinReward, 0, 100000);
  check.Refuse("MaxReward", config.MaxReward, config.MinReward, 100000);
}

// "coin_rewards": the amounts of the level and rewarded-ad sources; the two modes' level-end bonuses.
struct CoinRewardConfig {
  std::vector<Game::CoinSourceConfig> CoinSourceConfig;
  std::optional<CoinsAdditionalRewardConfigs> SortCoinsAdditionalRewardConfigs;
  std::optional<CoinsAdditionalRewardConfigs> MordaneCoinsAdditionalRewardConfigs;

  // A random amount of the source's first entry; none when the source has no entry.
  std::optional<std::int32_t> GetReward(Game::CoinSource source) const;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<CoinRewardConfig>& config) {
    config.Json("CoinSourceConfig", &CoinRewardConfig::CoinSourceConfig, {.key = "coin_rewards"})
        .Json("SortCoinsAdditionalRewardConfigs", &CoinRewardConfig::SortCoinsAdditionalRewardConfigs,
              {.key = "sort_additional_coins_reward"})
        .Json("MordaneCoinsAdditionalRewardConfigs", &CoinRewardConfig::MordaneCoinsAdditionalRewardConfigs,
              {.key = "mordane_additional_coins_reward"});
  }
};

}  // namespace Game

MORDANE_ENUM_NAMES(Game::CoinSource, {Game::CoinSource::LevelCompletion, "LevelCompletion"},
                   {Game::CoinSource::NotEnoughCoinsPopUp, "NotEnoughCoinsPopUp"},
                   {Game::CoinSource::BoostCoins, "BoostCoins"},
                   {Game::CoinSource::ChallengeCompleting, "ChallengeCompleting"},
                   {Game::CoinSource::InGameEventCompletion, "InGameEventCompletion"},
                   {Game::CoinSource::DailyEventReward, "DailyEventReward"},
                   {Game::CoinSource::ShopAdCoins, "ShopAdCoins"}, {Game::CoinSource::RouletteSector, "RouletteSector"},
                   {Game::CoinSource::Purchase, "Purchase"});

namespace Game {
MORDANE_CONFIG_RECORD(CoinSourceConfig, Source, MinReward, MaxReward)
}  // namespace Game
