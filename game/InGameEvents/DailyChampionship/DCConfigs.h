#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/InGameEventTypes.h"
#include "game/Shared/ILeaderboardBarConfig.h"

namespace Game {

// "daily_championships_activation": the level sum from which championship events start. The cooldown
// bounds are read and kept; nothing uses them.
struct DCActivationConfig {
  std::int32_t MinLevel = 0;
  float MinCooldown = 0;
  float MaxCooldown = 0;
};

// One championship event: its place in the cycle (ascending priority), names, task, length and the pause
// before it (hours) and its reward set.
struct DCEventConfig : ConfigModel {
  std::int32_t Priority = 0;
  std::string EventName;
  std::string NotificationEventName;
  std::string TaskId;
  float Duration = 0;
  float CooldownBefore = 0;
  std::string RewardsSetId;
};
struct DCEventsConfig {
  std::vector<DCEventConfig> Events;
};

// What counts for an event: levels of the target mode; MaxLevels above 0 ends the event early.
struct DCTaskConfig : ConfigModel {
  TaskTargetMode TargetMode = TaskTargetMode::AllModes;
  std::string Description;
  std::string DescriptionParams;
  std::int32_t MaxLevels = 0;
  std::string IconsSetId;
};
struct DCTasksConfig {
  std::vector<DCTaskConfig> Tasks;
};

// The reward for one final place (1 = first).
struct Reward {
  std::int32_t Place = 0;
  Game::RewardType RewardType = Game::RewardType::None;
  std::int32_t RewardAmount = 0;
};
struct DCRewardConfig {
  std::string Id;
  std::vector<Reward> Rewards;
};
struct DCRewardsConfig {
  std::vector<DCRewardConfig> Rewards;
};

// The bots' pace: re-tuning every LeaderboardUpdateCooldown hours, one step per BotsStepCooldown hours,
// and the multipliers of bots far behind (positive gap) or far ahead (negative gap) of the player.
struct DCLeaderboardsUpdateDataConfig {
  float LeaderboardUpdateCooldown = 0;
  float BotsStepCooldown = 0;
  std::int32_t CritGapPositive = 0;
  std::int32_t CritGapNegative = 0;
  float CoeffPositiveGap = 0;
  float CoeffNegativeGap = 0;
};
struct DCLeaderboardDistributionConfigData {
  std::string BotBehaviourId;
  std::int32_t Count = 0;
};
struct DCLeaderboardConfig {
  DCLeaderboardsUpdateDataConfig LeaderboardsUpdateData;
  std::vector<DCLeaderboardDistributionConfigData> BotsDistributionList;
  bool ShowLeaderboardBarIfPlayerNotRegistered = false;
};

// One bot behaviour.
struct DCBotBehaviourConfig {
  std::string Id;
  float BotComplexity = 0;
  float DefaultProgressStep = 0;
  float OfflineProgressStep = 0;
  float RandomizeMultMax = 1;
  float RandomizeMultMin = 1;
};
struct DCBotsConfig {
  std::vector<DCBotBehaviourConfig> Bots;
};

// The championship's remote configuration, filled once at start. It also answers the leaderboard bar's
// switch for players who have not joined.
class DCConfigs final : public ILeaderboardBarConfig {
 public:
  DCActivationConfig ActivationConfig;
  DCEventsConfig EventsConfigs;
  DCTasksConfig TasksConfigs;
  DCRewardsConfig RewardsConfigs;
  DCLeaderboardConfig LeaderboardConfig;
  DCBotsConfig BotsConfig;

  // Event and task ids exactly (letter case counts); reward set ids ignoring case. Null when none.
  const DCEventConfig* GetEventConfigById(const std::string& eventId) const;
  const DCTaskConfig* GetTaskConfigById(const std::string& taskId) const;
  const DCRewardConfig* GetRewardConfig(const std::string& rewardId) const;
  // The first entry of the set for exactly that place.
  const Reward* GetRewardByPlace(const std::string& rewardId, std::int32_t place) const;
  // The event of that id ignoring case (records of the shared list match so), and its task.
  const DCEventConfig* FindEventConfigIgnoringCase(const std::string& eventId) const;
  const DCTaskConfig* GetTaskOfEvent(const std::string& eventId) const;
  // The first behaviour of that id ignoring case.
  const DCBotBehaviourConfig* GetBotBehaviourById(const std::string& behaviourId) const;

  bool ShowLeaderboardBarIfPlayerNotRegistered() const override {
    return LeaderboardConfig.ShowLeaderboardBarIfPlayerNotRegistered;
  }
  void SetShowLeaderboardBarIfPlayerNotRegistered(bool show) override {
    LeaderboardConfig.ShowLeaderboardBarIfPlayerNotRegistered = show;
  }

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<DCConfigs>& config) {
    config.Json("ActivationConfig", &DCConfigs::ActivationConfig, {.key = "daily_championships_activation"})
        .Json("EventsConfigs", &DCConfigs::EventsConfigs, {.key = "dc_events"})
        .Json("TasksConfigs", &DCConfigs::TasksConfigs, {.key = "dc_tasks"})
        .Json("RewardsConfigs", &DCConfigs::RewardsConfigs, {.key = "dc_rewards"})
        .Json("LeaderboardConfig", &DCConfigs::LeaderboardConfig, {.key = "daily_championships_leaderboard"})
        .Json("BotsConfig", &DCConfigs::BotsConfig, {.key = "dc_bots"});
  }
};

MORDANE_CONFIG_RECORD(DCActivationConfig, MinLevel, MinCooldown, MaxCooldown)
MORDANE_CONFIG_RECORD(DCEventConfig, Id, Priority, EventName, NotificationEventName, TaskId, Duration, CooldownBefore,
                      RewardsSetId)
MORDANE_CONFIG_RECORD(DCEventsConfig, Events)
MORDANE_CONFIG_RECORD(DCTaskConfig, Id, TargetMode, Description, DescriptionParams, MaxLevels, IconsSetId)
MORDANE_CONFIG_RECORD(DCTasksConfig, Tasks)
MORDANE_CONFIG_RECORD(Reward, Place, RewardType, RewardAmount)
MORDANE_CONFIG_RECORD(DCRewardConfig, Id, Rewards)
MORDANE_CONFIG_RECORD(DCRewardsConfig, Rewards)
MORDANE_CONFIG_RECORD(DCLeaderboardsUpdateDataConfig, LeaderboardUpdateCooldown, BotsStepCooldown, CritGapPositive,
                      CritGapNegative, CoeffPositiveGap, CoeffNegativeGap)
MORDANE_CONFIG_RECORD(DCLeaderboardDistributionConfigData, BotBehaviourId, Count)
MORDANE_CONFIG_RECORD(DCLeaderboardConfig, LeaderboardsUpdateData, BotsDistributionList,
                      ShowLeaderboardBarIfPlayerNotRegistered)
MORDANE_CONFIG_RECORD(DCBotBehaviourConfig, Id, BotComplexity, DefaultProgressStep, OfflineProgressStep,
                      RandomizeMultMax, RandomizeMultMin)
MORDANE_CONFIG_RECORD(DCBotsConfig, Bots)

}  // namespace Game
