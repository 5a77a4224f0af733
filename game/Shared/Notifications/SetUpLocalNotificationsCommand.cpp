/*
 * Clears the scheduled notifications, builds one per retention record, moves its show time by the
 * time rule and hands it to the provider, then announces the counter's final value. Build looks up
 * the texts, while Perform owns the ids.
 */
#include "game/Shared/Notifications/SetUpLocalNotificationsCommand.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/Notifications/NotificationSignals.h"

namespace Game {

void SetUpLocalNotificationsCommand::Perform() {
  const Corvath::Notifications::TimeRule& rule = config_->NotificationsTimeRule;
  notifications_->CancelAllNotifications();
  Corvath::Utils::StoredPreference<int> lastId(std::string(NotificationsSettings::LastNotificationIdKey), 0);
  for (const RetentionNotification& record : config_->RetentionNotificationSettings) {
    const int id = lastId.Value();
    auto notification = Build(record, id);
    if (!notification) continue;
    notification->ShowTime = rule.Adjust(notification->ShowTime, *clock_);
    notifications_->SetUpNotification(*notification);
    // The counter moves only after a notification is set up, so a skipped record uses up no id:
    // from 7, three records with the second left out get 7 and 8, and the signal carries 9.
    lastId.SetValue(id + 1);
  }
  signalBus_->Fire(NotificationsInitialized{lastId.Value()});
}

std::optional<Corvath::Notifications::Notification> SetUpLocalNotificationsCommand::Build(
    const RetentionNotification& record, int id) const {
  const auto title = settings_->TitleFor(record.TitleKey);
  const auto text = settings_->TextFor(record.TextKey);
  // With both texts missing, the log names only the title key.
  if (!title || !text) {
    engine::Log::Error("[Notifications]: No " + std::string(title ? "text" : "title") + " for the key \"" +
                       (title ? record.TextKey : record.TitleKey) + "\"; the reminder is left out.");
    return std::nullopt;
  }
  return Corvath::Notifications::Notification{
      id, *title, *text, clock_->UtcNow() + std::chrono::duration_cast<std::chrono::milliseconds>(record.TimeInterval),
      record.SmallIcon, record.LargeIcon};
}

}  // namespace Game
