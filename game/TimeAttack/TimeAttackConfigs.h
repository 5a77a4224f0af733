#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"
#include "game/Shared/ModeLevelsOrder.h"

namespace Game {

// "time_attack_levels": the ids in play order, the tutorial list first. The cycling and random members are
// accepted in the text and read by nothing.
struct TimeAttackLevelsOrder {
  bool CyclingEnabled = false;
  std::int32_t CyclingStartNumber = 1;
  bool RandomEnabled = false;
  std::int32_t RandomStartNumber = 1;
  ModeLevelsOrder TimeAttack;
};

// "time_attack_level_config": the extra-bottle offer and the extra-time ads of one level. A negative
// `AdditionalTimeRwProposalsNumber` allows extra time without limit.
struct TimeAttackLevelConfig {
  bool IsExtraBottleEnabled = false;
  std::int32_t MinLevelExtraBottleOffer = 0;
  std::int32_t ExtraBottleFirstAppearRestartsCount = 0;
  std::int32_t ExtraBottleOtherAppearsRestartsCount = 0;
  bool IsExtraBottleForOneTry = false;
  std::int32_t AdditionalTimeRwProposalsNumber = 0;
  std::int32_t AdditionalTimeCount = 0;
};

// "time_attack_levels_content": the level records the order names, each a sort board under a time limit.
// The loader hands out the records themselves: a started level's numbers and mark stay on its record.
struct TimeAttackLevelsContentConfig {
  std::vector<ChallengeConfig> levels;

  // The first record whose id equals `levelId` ignoring letter case, or none.
  ChallengeConfig* GetLevelById(const std::string& levelId);
  const ChallengeConfig* GetLevelById(const std::string& levelId) const;
};

// The time attack's remote configuration, filled once at start.
struct TimeAttackConfigs {
  TimeAttackLevelsOrder TimeAttackLevels;
  Game::TimeAttackLevelConfig TimeAttackLevelConfig;
  Game::TimeAttackLevelsContentConfig TimeAttackLevelsContentConfig;
  std::optional<Game::CoinsAdditionalRewardConfigs> CoinsAdditionalRewardConfigs;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<TimeAttackConfigs>& config) {
    config.Json("TimeAttackLevels", &TimeAttackConfigs::TimeAttackLevels, {.key = "time_attack_levels"})
        .Json("TimeAttackLevelConfig", &TimeAttackConfigs::TimeAttackLevelConfig, {.key = "time_attack_level_config"})
        .Json("TimeAttackLevelsContentConfig", &TimeAttackConfigs::TimeAttackLevelsContentConfig,
              {.key = "time_attack_levels_content"})
        .Json("CoinsAdditionalRewardConfigs", &TimeAttackConfigs::CoinsAdditionalRewardConfigs,
              {.key = "time_attack_additional_coins_reward"});
  }
};

MORDANE_CONFIG_RECORD(TimeAttackLevelsOrder, CyclingEnabled, CyclingStartNumber, RandomEnabled, RandomStartNumber,
                      TimeAttack)
MORDANE_CONFIG_RECORD(TimeAttackLevelConfig, IsExtraBottleEnabled, MinLevelExtraBottleOffer,
                      ExtraBottleFirstAppearRestartsCount, ExtraBottleOtherAppearsRestartsCount, IsExtraBottleForOneTry,
                      AdditionalTimeRwProposalsNumber, AdditionalTimeCount)
MORDANE_CONFIG_RECORD(TimeAttackLevelsContentConfig, levels)

}  // namespace Game
