#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/AsyncFileWriter.h"
#include "platform/notifications/DeviceClock.h"

namespace platform::notifications {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  UtcTime fireTime{};
  std::string group;
  std::string smallIcon;
  std::string largeIcon;
};

// A desktop stand-in for the platform's local notifications: the schedule is kept in a file of the data
// folder (written in the background), and a notification counts as shown once its time has passed while
// the game was not there to cancel it. The notification that "opened" the app is given at start.
class LocalNotificationCenter {
 public:
  static constexpr const char* FileName = "notifications.json";

  // Reads the schedule left by the last run; an unreadable file is logged and starts an empty schedule.
  LocalNotificationCenter(std::filesystem::path dataFolder, engine::AsyncFileWriter& writer,
                          std::optional<int> launchIntentId = std::nullopt);

  void RegisterChannel(const NotificationChannel& channel);
  // Replaces a notification already scheduled under the same id. An unregistered channel is refused
  // (logged), as the platform does.
  void Schedule(const ScheduledNotification& notification);
  void Cancel(int id);
  void CancelAll();

  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  // Takes the notifications whose time has come out of the schedule: the ones the platform has shown.
  std::vector<ScheduledNotification> TakeDue(UtcTime now);
  std::optional<int> LastIntentId() const { return launchIntentId_; }

 private:
  void Load();
  void Store();

  std::filesystem::path file_;
  engine::AsyncFileWriter& writer_;
  std::optional<int> launchIntentId_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace platform::notifications
