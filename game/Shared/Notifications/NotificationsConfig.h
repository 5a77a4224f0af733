/*
 * Declares the records of two notification schedules and the config that holds them beside a time
 * rule. DescribeConfig ties each field to its own JSON key, and one from_json reads both record
 * types.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/configs/ConfigClass.h"
#include "framework/notifications/TimeRule.h"
#include "framework/saves/SaveTime.h"

namespace Game {

// One notification a schedule sets up: its texts by key, its delay from the moment of scheduling and its icons.
struct ScheduledNotificationRecord {
  std::string TitleKey;
  std::string TextKey;
  Corvath::Saves::TimeSpan TimeInterval{};
  std::string SmallIcon;
  std::string LargeIcon;
};
// TimeInterval as text: "[d.]hh:mm:ss".
void from_json(const nlohmann::json& json, ScheduledNotificationRecord& record);

// Neither type adds a field: from_json takes the base by reference and so fills either one, while
// the distinct types keep the two lists from being mixed up.
struct RetentionNotification : ScheduledNotificationRecord {};
struct DailyChampionshipNotification : ScheduledNotificationRecord {};

struct NotificationsConfig {
  std::vector<RetentionNotification> RetentionNotificationSettings;
  std::vector<DailyChampionshipNotification> DailyChampionshipNotificationSettings;
  // SetUpLocalNotificationsCommand passes each reminder's show time through this rule.
  Corvath::Notifications::TimeRule NotificationsTimeRule;

  static void DescribeConfig(Corvath::Configs::ConfigDescriber<NotificationsConfig>& config) {
    config
        .Json("RetentionNotificationSettings", &NotificationsConfig::RetentionNotificationSettings,
              {.key = "retention_notifications", .isMultiConfig = true})
        .Json("DailyChampionshipNotificationSettings", &NotificationsConfig::DailyChampionshipNotificationSettings,
              {.key = "daily_championship_notifications"})
        .Json("NotificationsTimeRule", &NotificationsConfig::NotificationsTimeRule, {.key = "notification_time_rule"});
  }
};

}  // namespace Game
