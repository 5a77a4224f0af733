/*
 * Reads one schedule record from JSON member by member and registers the config type with the
 * auto-configurable registry.
 */
#include "game/Shared/Notifications/NotificationsConfig.h"

#include "framework/configs/AutoConfigurableRegistry.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

void from_json(const nlohmann::json& json, ScheduledNotificationRecord& record) {
  using Corvath::Configs::ReadMember;
  ReadMember(json, "TitleKey", record.TitleKey);
  ReadMember(json, "TextKey", record.TextKey);
  std::string interval;
  ReadMember(json, "TimeInterval", interval);
  // An empty interval is not parsed, so the record keeps the TimeInterval it came in with, zero
  // for a fresh one.
  if (!interval.empty()) record.TimeInterval = Corvath::Saves::ParseTimeSpan(interval);
  ReadMember(json, "SmallIcon", record.SmallIcon);
  ReadMember(json, "LargeIcon", record.LargeIcon);
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(NotificationsConfig, Game::NotificationsConfig)
