#pragma once

#include <string>
#include <vector>

#include "game/InGameEvents/InGameEventTypes.h"
#include "game/Shared/Settings/SettingsJson.h"

namespace Game {

// The look of one milestone reward kind: its icon and whether it sits on a background.
struct RewardInfo {
  Game::RewardType RewardType = Game::RewardType::None;
  std::string Icon;
  bool EnableRewardBg = false;
};
MORDANE_SETTINGS_RECORD(RewardInfo, RewardType, Icon, EnableRewardBg)

// "Settings/DailyEvent": the templates of the daily event's page parts and the milestone icons.
struct DailyEventViewsSettings {
  std::string DailyEventPointView = "UI/DailyEvent/DailyEventPointView";
  std::string DailyEventTaskViewTemplate = "UI/DailyEvent/DailyEventTaskView";
  std::string LevelCompletedDailyTaskViewTemplate = "UI/DailyEvent/LevelCompletedDailyTaskView";
  std::string DailyEventRewardViewTemplate = "UI/DailyEvent/DailyEventRewardView";
  std::vector<RewardInfo> RewardsIcons;

  // The first entry of that kind; null when none.
  const RewardInfo* GetRewardInfoByType(Game::RewardType rewardType) const {
    for (const RewardInfo& info : RewardsIcons) {
      if (info.RewardType == rewardType) return &info;
    }
    return nullptr;
  }
};
MORDANE_SETTINGS_RECORD(DailyEventViewsSettings, DailyEventPointView, DailyEventTaskViewTemplate,
                        LevelCompletedDailyTaskViewTemplate, DailyEventRewardViewTemplate, RewardsIcons)

}  // namespace Game
