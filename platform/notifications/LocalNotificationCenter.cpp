/*
 * Keeps the notification schedule in memory and mirrors it to a JSON file. Construction loads the
 * file; after that, each change to the schedule hands the writer the whole list again. Channels
 * are not part of the file, so they must be registered in each run before anything is scheduled on
 * them.
 */
#include "platform/notifications/LocalNotificationCenter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace platform::notifications {

namespace {

const engine::Logger log{"LocalNotifications"};

nlohmann::json ToJson(const ScheduledNotification& n) {
  return {{"id", n.id},       {"channelId", n.channelId}, {"title", n.title},         {"text", n.text},
          {"fireTimeMs", n.fireTime.time_since_epoch().count()}, {"group", n.group}, {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon}};
}

ScheduledNotification FromJson(const nlohmann::json& json) {
  ScheduledNotification n;
  // The id and the fire time are required: at() throws without them, and Load then gives up the
  // whole file. The other fields fall back to empty text.
  n.id = json.at("id").get<int>();
  n.channelId = json.value("channelId", "");
  n.title = json.value("title", "");
  n.text = json.value("text", "");
  n.fireTime = UtcTime(std::chrono::milliseconds(json.at("fireTimeMs").get<long long>()));
  n.group = json.value("group", "");
  n.smallIcon = json.value("smallIcon", "");
  n.largeIcon = json.value("largeIcon", "");
  return n;
}

}  // namespace

// The writer is kept by reference and must outlive this object.
LocalNotificationCenter::LocalNotificationCenter(std::filesystem::path dataFolder, engine::AsyncFileWriter& writer,
                                                 std::optional<int> launchIntentId)
    : file_(dataFolder / FileName), writer_(writer), launchIntentId_(launchIntentId) {
  Load();
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces its channel, so ids stay unique.
  std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
  channels_.push_back(channel);
}

void LocalNotificationCenter::Schedule(const ScheduledNotification& notification) {
  if (std::ranges::none_of(channels_, [&](const auto& channel) { return channel.id == notification.channelId; })) {
    log.Error("No channel " + notification.channelId + "; notification " + std::to_string(notification.id) + " not scheduled");
    return;
  }
  // Removing the old entry first keeps one entry per id; a rescheduled notification moves to the
  // end of the list.
  std::erase_if(scheduled_, [&](const auto& known) { return known.id == notification.id; });
  scheduled_.push_back(notification);
  Store();
}

void LocalNotificationCenter::Cancel(int id) {
  // An unknown id changes nothing, so no write is made.
  if (std::erase_if(scheduled_, [id](const auto& known) { return known.id == id; }) > 0) Store();
}

void LocalNotificationCenter::CancelAll() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  Store();
}

std::vector<ScheduledNotification> LocalNotificationCenter::TakeDue(UtcTime now) {
  std::vector<ScheduledNotification> due;
  // The predicate copies each due entry out before it is erased. A fire time equal to now is due:
  // at now = 1000 ms, entries for 900 and 1000 are taken and 1001 stays.
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) {
    if (n.fireTime > now) return false;
    due.push_back(n);
    return true;
  });
  // Storing the shortened list keeps the next run from loading the same notifications and
  // returning them again.
  if (!due.empty()) Store();
  return due;
}

void LocalNotificationCenter::Load() {
  const auto text = engine::files::TryReadAllText(file_);
  if (!text) return;
  try {
    const auto document = nlohmann::json::parse(*text);
    for (const auto& entry : document.at("scheduled")) scheduled_.push_back(FromJson(entry));
  } catch (const std::exception& error) {
    // Entries read before the bad one are dropped as well, so a schedule is loaded whole or not at
    // all.
    scheduled_.clear();
    log.Error("Unreadable schedule " + file_.string() + ": " + error.what());
  }
}

void LocalNotificationCenter::Store() {
  nlohmann::json scheduled = nlohmann::json::array();
  for (const auto& n : scheduled_) scheduled.push_back(ToJson(n));
  writer_.Write(file_, nlohmann::json{{"scheduled", scheduled}}.dump(2));
}

}  // namespace platform::notifications
