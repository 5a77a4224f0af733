#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/configs/ConfigClass.h"
#include "framework/configs/ConfigJson.h"
#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

struct DailyEventConfigsConstants {
  static constexpr const char* EVENT_CONFIG_FILE_PREFIX = "dt_event_";
  static constexpr const char* TASK_CONFIG_FILE_PREFIX = "dt_task_";
};

// "daily_event_general": the level sum from which the daily event runs.
struct DailyEventGeneralConfig {
  std::int32_t MinLevel = 0;
};

// "cubes_colors_info": the colour names of the sort cubes' ids.
struct CubeColorInfo {
  std::int32_t Id = 0;
  std::string ColorName;
};
struct CubesColorsInfo {
  std::vector<CubeColorInfo> CubeColorInfos;
};

// The base of the live events' configuration records.
struct ConfigModel {
  std::string Id;
};

// One daily event: its priority in the cycle, its tasks ("1:2, 2:1" by complexity, or fixed ids) and its
// milestones ("GoldCoin:50:0.3, RedGift:1:0.6").
struct DailyEventConfig : ConfigModel {
  std::int32_t Priority = 0;
  std::string Title;
  std::string Description;
  std::string TasksByComplexity;
  std::string TasksIds;
  std::string Reward;
};

// One task; a "dt_task_" record is read both as a task and as a task type.
struct DailyEventTaskConfig : ConfigModel {
  bool IsEnabled = false;
  std::string Title;
  std::string Description;
  std::string TaskTypeId;
  std::string Params;
  float Points = 0;
  std::int32_t Complexity = 0;
  float MaxProgress = 0;
};

// A task kind (its id is the kind's name) and its description format ("Complete {0} levels").
struct DailyEventTaskTypeConfig : ConfigModel {
  std::string Description;
};

// One entry of an event's task list: `TasksCount` tasks of `Complexity`, or the fixed task `TaskId`
// (`TasksCount` 0).
struct EventTasksBlockInfo {
  std::int32_t Complexity = 0;
  std::int32_t TasksCount = 0;
  std::string TaskId;
};

// One milestone of an event: what it grants and at which fraction of the event's points it opens.
struct EventRewardsBlockInfo {
  Game::RewardType RewardType = Game::RewardType::None;
  std::int32_t RewardAmount = 0;
  std::int32_t PointsAmount = 0;
  float RewardReceivingProgress = 0;
  std::int32_t RewardIndex = 0;
};

// The daily event's remote configuration, filled once at start.
struct DailyEventConfigs {
  DailyEventGeneralConfig EventGeneralConfig;
  Game::CubesColorsInfo CubesColorsInfo;
  std::vector<DailyEventConfig> EventsConfigs;
  std::vector<DailyEventTaskConfig> TasksConfigs;
  std::vector<DailyEventTaskTypeConfig> TasksTypesConfigs;

  // Exact ids (letter case counts); null when none.
  const DailyEventConfig* GetEventConfigById(const std::string& eventId) const;
  const DailyEventTaskConfig* GetTaskConfigById(const std::string& taskId) const;
  const DailyEventTaskTypeConfig* GetTaskTypeConfigById(const std::string& id) const;
  // In configuration order.
  std::vector<const DailyEventTaskConfig*> GetTaskConfigsByComplexity(std::int32_t complexity,
                                                                      bool useEnabledTasksFilter) const;
  // Empty for an unknown event. Throw std::invalid_argument for an entry that does not read.
  std::vector<EventTasksBlockInfo> ParseTasksInEvent(const std::string& eventId) const;
  std::vector<std::string> GetEventTasksIds(const std::string& eventId) const;
  std::vector<EventRewardsBlockInfo> ParseRewardsInEvent(const std::string& eventId) const;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<DailyEventConfigs>& config) {
    config.Json("EventGeneralConfig", &DailyEventConfigs::EventGeneralConfig, {.key = "daily_event_general"})
        .Json("CubesColorsInfo", &DailyEventConfigs::CubesColorsInfo, {.key = "cubes_colors_info"})
        .Json("EventsConfigs", &DailyEventConfigs::EventsConfigs,
              {.key = DailyEventConfigsConstants::EVENT_CONFIG_FILE_PREFIX, .isMultiConfig = true})
        .Json("TasksConfigs", &DailyEventConfigs::TasksConfigs,
              {.key = DailyEventConfigsConstants::TASK_CONFIG_FILE_PREFIX, .isMultiConfig = true})
        .Json("TasksTypesConfigs", &DailyEventConfigs::TasksTypesConfigs,
              {.key = DailyEventConfigsConstants::TASK_CONFIG_FILE_PREFIX, .isMultiConfig = true});
  }
};

// The task-list and milestone texts of an event record.
std::vector<EventTasksBlockInfo> ParseEventTasks(const DailyEventConfig& event);
std::vector<EventRewardsBlockInfo> ParseEventRewards(const std::string& rewardText);

MORDANE_CONFIG_RECORD(DailyEventGeneralConfig, MinLevel)
MORDANE_CONFIG_RECORD(CubeColorInfo, Id, ColorName)
MORDANE_CONFIG_RECORD(CubesColorsInfo, CubeColorInfos)
MORDANE_CONFIG_RECORD(DailyEventConfig, Id, Priority, Title, Description, TasksByComplexity, TasksIds, Reward)
MORDANE_CONFIG_RECORD(DailyEventTaskConfig, Id, IsEnabled, Title, Description, TaskTypeId, Params, Points, Complexity,
                      MaxProgress)
MORDANE_CONFIG_RECORD(DailyEventTaskTypeConfig, Id, Description)

}  // namespace Game
