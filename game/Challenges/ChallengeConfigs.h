#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/Shared/Configs/IntMap.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// When a challenge opens: once the player has passed `TargetLevel` of `Mode`. The loader replaces the
// configured target with the running sum of the unlock steps.
struct ModeLevelRule {
  ChallengeRuleMode Mode = ChallengeRuleMode::Mordane;
  std::int32_t TargetLevel = 0;
};

// The limit a challenge is played under: moves, or whole seconds.
struct ChallengeMission {
  ChallengeType Type = ChallengeType::LimitedMoves;
  std::int32_t Limit = 0;
};

// One challenge, or one time-attack level. The loader numbers the records and fills their mode level
// numbers; the loaded list, the provider and the cards share one object per challenge.
struct ChallengeConfig {
  std::string ChallengeLevelId;
  std::int32_t LevelNumber = 0;
  GameMode Mode = GameMode::Mordane;
  std::string ModeLevelId;
  std::int32_t ModeLevelNumber = 0;
  ModeLevelRule OpenRule;
  ChallengeMission Mission;
  bool IsTimeAttack = false;

  // What the shell reads of it.
  ChallengeLevelInfo Info() const {
    return {LevelNumber, ModeLevelNumber, IsTimeAttack, Mode, Mission.Type};
  }
};

// "challenge_levels": the challenge ids in play order.
struct ChallengeLevelsOrder {
  std::vector<std::string> Main;
};

// "challenges_levels": the pool the order names.
struct ChallengesLevels {
  std::vector<ChallengeConfig> levels;
};

// "challenges_pricing"
struct ChallengesPricingConfig {
  IntMap ChallengePrices;
  std::int32_t PriceIncrementStep = 0;

  // 0 for a number the map lacks.
  std::int32_t PriceFor(std::int32_t number) const;
};

// "challenges_rewards"
struct ChallengesRewardsConfig {
  IntMap ChallengesRewards;
  std::int32_t RewardIncrementStep = 0;
  bool UseBoostCoinsReward = false;
  // Coins for 1, 2 and 3 stars.
  std::vector<std::int32_t> StarsAdditionalRewardSettings;

  // 0 for a number the map lacks.
  std::int32_t RewardFor(std::int32_t number) const;
  // 0 for a star count with no entry (below 1 or past the list).
  std::int32_t StarsReward(std::int32_t stars) const;
};

struct ChallengeNumber {
  std::int32_t From = 0;
  std::int32_t To = 0;
};

struct ChallengeUnlockRule {
  ChallengeNumber LevelNumber;
  std::int32_t Step = 0;
};

// "challenges_unlockstep"
struct ChallengesUnlockStepConfig {
  std::vector<ChallengeUnlockRule> UnlockRules;

  // The step of the first rule covering the number, else of the first rule; none without rules.
  std::optional<std::int32_t> StepFor(std::int32_t number) const;
};

// "challenges_fail_configs": how often one challenge may offer a revive for an ad (negative: no limit),
// and what one ad grants.
struct ChallengesFailConfig {
  std::int32_t additionalMovesRwProposalsNumber = 0;
  std::int32_t additionalTimeRwProposalsNumber = 0;
  std::int32_t additionalMovesCount = 0;
  std::int32_t additionalTimeCount = 0;
};

struct IntGap {
  std::int32_t From = 0;
  std::int32_t To = 0;
};

// Moves or seconds left within `Gap` earn `StarsCount` stars.
struct StarsAccordance {
  std::int32_t StarsCount = 0;
  IntGap Gap;
};

struct StarsConfig {
  std::vector<StarsAccordance> StarsAccordances;

  // The stars of the first entry whose closed range holds the value; 0 when none does.
  std::int32_t StarsFor(double left) const;
};

// "challenge_unlocked_window_settings": the two intervals, and the notice's counters kept in memory.
struct ChallengeUnlockedWindowConfig {
  std::int32_t LevelsCountInterval = 0;
  std::int32_t LevelCompletedTextInterval = 0;
  std::string LastChallengeToNotify;
  std::int32_t LevelCompletedTextCounter = 0;
  std::int32_t ShowCounter = 0;

  void IncreaseShowCounter() {
    ++ShowCounter;
    ++LevelCompletedTextCounter;
  }
  void ResetShowCounter() {
    ShowCounter = 0;
    LevelCompletedTextCounter = 0;
  }
  void ResetLevelCompletedShowCounter() { LevelCompletedTextCounter = 0; }
  void SaveLastChallengeToNotify(std::string id) { LastChallengeToNotify = std::move(id); }
  // False only while the interval has not passed since this very challenge was announced.
  bool NeedToNotify(const std::string& id) const;
};

// The challenges' remote configuration, filled once at start.
struct ChallengeConfigs {
  Game::ChallengeLevelsOrder ChallengeLevelsOrder;
  StarsConfig LimitedMovesStars;
  StarsConfig LimitedTimeStars;
  ChallengesPricingConfig ChallengesPricing;
  ChallengesRewardsConfig ChallengesRewards;
  Game::ChallengeUnlockedWindowConfig ChallengeUnlockedWindowConfig;
  ChallengesUnlockStepConfig ChallengesUnlockStep;
  Game::ChallengesFailConfig ChallengesFailConfig;
  Game::ChallengesLevels ChallengesLevels;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<ChallengeConfigs>& config) {
    config.Json("ChallengeLevelsOrder", &ChallengeConfigs::ChallengeLevelsOrder, {.key = "challenge_levels"})
        .Json("LimitedMovesStars", &ChallengeConfigs::LimitedMovesStars, {.key = "limitedmoves_stars"})
        .Json("LimitedTimeStars", &ChallengeConfigs::LimitedTimeStars, {.key = "limitedtime_stars"})
        .Json("ChallengesPricing", &ChallengeConfigs::ChallengesPricing, {.key = "challenges_pricing"})
        .Json("ChallengesRewards", &ChallengeConfigs::ChallengesRewards, {.key = "challenges_rewards"})
        .Json("ChallengeUnlockedWindowConfig", &ChallengeConfigs::ChallengeUnlockedWindowConfig,
              {.key = "challenge_unlocked_window_settings"})
        .Json("ChallengesUnlockStep", &ChallengeConfigs::ChallengesUnlockStep, {.key = "challenges_unlockstep"})
        .Json("ChallengesFailConfig", &ChallengeConfigs::ChallengesFailConfig, {.key = "challenges_fail_configs"})
        .Json("ChallengesLevels", &ChallengeConfigs::ChallengesLevels, {.key = "challenges_levels"});
  }
};

MORDANE_CONFIG_RECORD(ModeLevelRule, Mode, TargetLevel)
MORDANE_CONFIG_RECORD(ChallengeMission, Type, Limit)
MORDANE_CONFIG_RECORD(ChallengeConfig, ChallengeLevelId, LevelNumber, Mode, ModeLevelId, ModeLevelNumber, OpenRule,
                      Mission, IsTimeAttack)
MORDANE_CONFIG_RECORD(ChallengeLevelsOrder, Main)
MORDANE_CONFIG_RECORD(ChallengesLevels, levels)
MORDANE_CONFIG_RECORD(ChallengesPricingConfig, ChallengePrices, PriceIncrementStep)
MORDANE_CONFIG_RECORD(ChallengesRewardsConfig, ChallengesRewards, RewardIncrementStep, UseBoostCoinsReward,
                      StarsAdditionalRewardSettings)
MORDANE_CONFIG_RECORD(ChallengeNumber, From, To)
MORDANE_CONFIG_RECORD(ChallengeUnlockRule, LevelNumber, Step)
MORDANE_CONFIG_RECORD(ChallengesUnlockStepConfig, UnlockRules)
MORDANE_CONFIG_RECORD(ChallengesFailConfig, additionalMovesRwProposalsNumber, additionalTimeRwProposalsNumber,
                      additionalMovesCount, additionalTimeCount)
MORDANE_CONFIG_RECORD(IntGap, From, To)
MORDANE_CONFIG_RECORD(StarsAccordance, StarsCount, Gap)
MORDANE_CONFIG_RECORD(StarsConfig, StarsAccordances)
MORDANE_CONFIG_RECORD(ChallengeUnlockedWindowConfig, LevelsCountInterval, LevelCompletedTextInterval)

}  // namespace Game

