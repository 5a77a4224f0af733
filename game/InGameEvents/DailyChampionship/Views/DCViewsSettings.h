#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

// Which picture of a task's icon set a view takes.
enum class EventIconType : std::int32_t { Start = 0, End = 1, Shortcut = 2, Leaderboard = 3, PlayerPlaceBg = 4 };

struct EventIconData {
  EventIconType IconType = EventIconType::Start;
  std::string Icon;
  engine::Color Color;
};

// One icon set, named by the `IconsSetId` of the tasks that use it.
struct DCTasksSettings {
  std::string Id;
  std::vector<EventIconData> Icons;

  // The first icon of that kind, or none.
  const EventIconData* FirstIcon(EventIconType type) const;
};

// "Settings/DailyChampionship": the championship's icon sets.
struct DailyChampionshipSettings {
  std::vector<DCTasksSettings> EventSettingsList;

  // The first set whose id matches, ignoring case; none without one.
  const DCTasksSettings* GetTaskSettingsById(const std::string& iconsSetId) const;
};

struct RewardsIcon {
  RewardType Type = RewardType::GoldCoin;
  std::string Icon;
};

// "Settings/DailyChampionship": the templates of the championship's views and the pictures of its rewards.
struct DCViewsSettings {
  std::string ChampionshipShortcutViewTemplate;
  std::string DCPlaceView;
  std::string LeaderboardRecordViewTemplate;
  std::string UnlimitedInfoView;
  std::string LimitedInfoView;
  std::vector<RewardsIcon> RewardsIcons;

  // The picture of a reward kind, or none.
  std::optional<std::string> GetRewardIconByType(RewardType type) const;
};

void from_json(const nlohmann::json& json, EventIconData& value);
void from_json(const nlohmann::json& json, DCTasksSettings& value);
void from_json(const nlohmann::json& json, DailyChampionshipSettings& value);
void from_json(const nlohmann::json& json, RewardsIcon& value);
void from_json(const nlohmann::json& json, DCViewsSettings& value);

}  // namespace Game

MORDANE_ENUM_NAMES(Game::EventIconType, {Game::EventIconType::Start, "Start"}, {Game::EventIconType::End, "End"},
                   {Game::EventIconType::Shortcut, "Shortcut"}, {Game::EventIconType::Leaderboard, "Leaderboard"},
                   {Game::EventIconType::PlayerPlaceBg, "PlayerPlaceBg"});
