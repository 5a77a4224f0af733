/*
 * Looks up icon sets, icons and reward pictures by linear search, so the first entry wins among
 * duplicates and a miss gives null. The returned pointers lead into the settings' own vectors, so
 * they are valid only until those vectors change or are destroyed.
 */
#include "game/InGameEvents/DailyChampionship/DCSettings.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Game {

const EventIconData* DCTasksSettings::FirstIcon(EventIconType type) const {
  const auto found = std::find_if(Icons.begin(), Icons.end(), [type](const EventIconData& icon) { return icon.IconType == type; });
  return found == Icons.end() ? nullptr : &*found;
}

const DCTasksSettings* DailyChampionshipSettings::GetTaskSettingsById(std::string_view iconsSetId) const {
  const auto found = std::find_if(EventSettingsList.begin(), EventSettingsList.end(), [iconsSetId](const DCTasksSettings& set) {
    return engine::EqualsIgnoringCase(set.Id, iconsSetId);
  });
  return found == EventSettingsList.end() ? nullptr : &*found;
}

const RewardsIcon* DCViewsSettings::GetRewardIconByType(Game::RewardType type) const {
  const auto found = std::find_if(RewardsIcons.begin(), RewardsIcons.end(), [type](const RewardsIcon& icon) { return icon.RewardType == type; });
  return found == RewardsIcons.end() ? nullptr : &*found;
}

}  // namespace Game
