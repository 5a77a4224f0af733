/*
 * Reads the championship's picture settings from JSON and looks entries up by type or id. Absent
 * members fall back to defaults, except the enum members, which must be present. Lookups go
 * through the lists in order, so the first of several matches wins, and no match gives an empty
 * result.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCViewsSettings.h"

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/Text.h"
#include "engine/templates/JsonMath.h"

namespace Game {

namespace {

// A member written by name or by number.
template <class E>
E DCSettingsEnum(const nlohmann::json& json, const char* key) {
  const nlohmann::json& value = json.at(key);
  // A number is taken as it stands; only names are checked against the enum.
  if (value.is_number()) return static_cast<E>(value.get<int>());
  const auto parsed = engine::ParseEnum<E>(value.get<std::string>());
  // The dumped value keeps its JSON quotes, as in: unknown IconType "Foo".
  if (!parsed) throw std::invalid_argument(std::string("unknown ") + key + " " + value.dump());
  return *parsed;
}

}  // namespace

const EventIconData* DCTasksSettings::FirstIcon(EventIconType type) const {
  for (const EventIconData& icon : Icons) {
    if (icon.IconType == type) return &icon;
  }
  return nullptr;
}

const DCTasksSettings* DailyChampionshipSettings::GetTaskSettingsById(const std::string& iconsSetId) const {
  for (const DCTasksSettings& settings : EventSettingsList) {
    // Ids match without regard to case, so "Daily" finds an entry written "daily".
    if (engine::EqualsIgnoringCase(settings.Id, iconsSetId)) return &settings;
  }
  return nullptr;
}

std::optional<std::string> DCViewsSettings::GetRewardIconByType(RewardType type) const {
  for (const RewardsIcon& icon : RewardsIcons) {
    if (icon.Type == type) return icon.Icon;
  }
  return std::nullopt;
}

void from_json(const nlohmann::json& json, EventIconData& value) {
  value.IconType = DCSettingsEnum<EventIconType>(json, "IconType");
  value.Icon = json.value("Icon", std::string());
  value.Color = json.value("Color", engine::Color::White());
}

void from_json(const nlohmann::json& json, DCTasksSettings& value) {
  value.Id = json.value("Id", std::string());
  value.Icons = json.value("Icons", std::vector<EventIconData>());
}

void from_json(const nlohmann::json& json, DailyChampionshipSettings& value) {
  value.EventSettingsList = json.value("EventSettingsList", std::vector<DCTasksSettings>());
}

void from_json(const nlohmann::json& json, RewardsIcon& value) {
  // The JSON key is "RewardType" although the field is `Type`; the error message names the key.
  value.Type = DCSettingsEnum<RewardType>(json, "RewardType");
  value.Icon = json.value("Icon", std::string());
}

void from_json(const nlohmann::json& json, DCViewsSettings& value) {
  value.ChampionshipShortcutViewTemplate = json.value("ChampionshipShortcutViewTemplate", std::string());
  value.DCPlaceView = json.value("DCPlaceView", std::string());
  value.LeaderboardRecordViewTemplate = json.value("LeaderboardRecordViewTemplate", std::string());
  value.UnlimitedInfoView = json.value("UnlimitedInfoView", std::string());
  value.LimitedInfoView = json.value("LimitedInfoView", std::string());
  // Each element passes through the reader above, so one unknown reward name makes the whole load
  // throw.
  value.RewardsIcons = json.value("RewardsIcons", std::vector<RewardsIcon>());
}

}  // namespace Game
