#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/templates/JsonMath.h"
#include "framework/configs/ConfigJson.h"
#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

// The pictures of a task's icon set, by use.
enum class EventIconType : std::int32_t { Start = 0, End = 1, Shortcut = 2, Leaderboard = 3, PlayerPlaceBg = 4 };

}  // namespace Game

MORDANE_ENUM_NAMES(Game::EventIconType, {Game::EventIconType::Start, "Start"}, {Game::EventIconType::End, "End"},
                   {Game::EventIconType::Shortcut, "Shortcut"}, {Game::EventIconType::Leaderboard, "Leaderboard"},
                   {Game::EventIconType::PlayerPlaceBg, "PlayerPlaceBg"});

namespace Game {

struct EventIconData {
  EventIconType IconType = EventIconType::Start;
  std::string Icon;
  engine::Color Color{1, 1, 1, 1};
};
struct DCTasksSettings {
  std::string Id;
  std::vector<EventIconData> Icons;

  // The first icon of that kind, or null.
  const EventIconData* FirstIcon(EventIconType type) const;
};

// The championship's icon sets, one per task's IconsSetId ("Settings/DailyChampionship").
struct DailyChampionshipSettings {
  std::vector<DCTasksSettings> EventSettingsList;

  // The first set whose id equals the argument ignoring case, or null.
  const DCTasksSettings* GetTaskSettingsById(std::string_view iconsSetId) const;
};

struct RewardsIcon {
  Game::RewardType RewardType = Game::RewardType::None;
  std::string Icon;
};

// The championship's view templates and reward pictures ("Settings/DailyChampionship").
struct DCViewsSettings {
  std::string ChampionshipShortcutViewTemplate = "UI/DCEventShortcutView";
  std::string DCPlaceView = "UI/DCPlaceView";
  std::string LeaderboardRecordViewTemplate = "UI/DCLeaderboardRecordView";
  std::string UnlimitedInfoView = "UI/DCUnlimitedInfoView";
  std::string LimitedInfoView = "UI/DCLimitedInfoView";
  std::vector<RewardsIcon> RewardsIcons;

  // The first picture of that reward kind, or null.
  const RewardsIcon* GetRewardIconByType(Game::RewardType type) const;
};

MORDANE_CONFIG_RECORD(EventIconData, IconType, Icon, Color)
MORDANE_CONFIG_RECORD(DCTasksSettings, Id, Icons)
MORDANE_CONFIG_RECORD(DailyChampionshipSettings, EventSettingsList)
MORDANE_CONFIG_RECORD(RewardsIcon, RewardType, Icon)
MORDANE_CONFIG_RECORD(DCViewsSettings, ChampionshipShortcutViewTemplate, DCPlaceView, LeaderboardRecordViewTemplate,
                      UnlimitedInfoView, LimitedInfoView, RewardsIcons)

}  // namespace Game
