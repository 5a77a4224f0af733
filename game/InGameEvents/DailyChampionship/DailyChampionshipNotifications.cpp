/*
 * Turns the timers' signals into one scheduled notification. A started timer sets the pending type
 * and calls TrySchedule, which cancels what was scheduled before and, once the shell is ready and
 * some record has yet to end, lets Schedule build the notification from the config entry, the
 * texts and the seconds left on the matching timer. The ids used are remembered with their type,
 * so that Clear can cancel them when that timer ends.
 */
#include "game/InGameEvents/DailyChampionship/DailyChampionshipNotifications.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/Shared/Notifications/NotificationSignals.h"

namespace Game {
namespace {

std::string WithDCEventName(std::string format, const std::string& name) {
  // The search goes on behind the inserted name, so a name that itself holds "{0}" can't keep the
  // loop running. With "{0} ends" and "A cup" the result is "A cup ends", and the next search
  // starts at 5.
  for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + name.size())) {
    format.replace(at, 3, name);
  }
  return format;
}

}  // namespace

void DailyChampionshipNotifications::Initialize() {
  subscriptions_.push_back(signalBus_->Subscribe<NotificationsInitialized>([this] {
    initialised_ = true;
    TrySchedule();
  }));
  subscriptions_.push_back(signalBus_->Subscribe<DCEventTimerStarted>([this] {
    // Set before the attempt and kept if that is turned down, so that the NotificationsInitialized
    // handler can schedule it later.
    pending_ = DCNotificationType::EventEnd;
    TrySchedule();
  }));
  // An ended timer takes only its own notification: the steps it starts may already have scheduled the
  // next one.
  subscriptions_.push_back(signalBus_->Subscribe<DCEventTimerEnded>([this] { Clear(DCNotificationType::EventEnd); }));
  subscriptions_.push_back(signalBus_->Subscribe<DCCooldownStarted>([this] {
    pending_ = DCNotificationType::EventStart;
    TrySchedule();
  }));
  subscriptions_.push_back(signalBus_->Subscribe<DCCooldownEnded>([this] { Clear(DCNotificationType::EventStart); }));
}

void DailyChampionshipNotifications::TrySchedule() {
  Clear();
  if (!initialised_ || pending_ == DCNotificationType::None) return;
  const auto events = championship_->Events();
  const bool allEnded =
      std::all_of(events.begin(), events.end(), [](const auto& record) { return record->IsEnded(); });
  if (events.empty() || allEnded) return;
  Schedule();
}

bool DailyChampionshipNotifications::Schedule() {
  const bool start = pending_ == DCNotificationType::EventStart;
  auto& entries = config_->DailyChampionshipNotificationSettings;
  const auto entry = std::find_if(entries.begin(), entries.end(), [start](const DailyChampionshipNotification& candidate) {
    // The first entry whose title key holds the word wins: "dc_started" serves a start, "dc_ended"
    // an end.
    return candidate.TitleKey.find(start ? "started" : "ended") != std::string::npos;
  });
  if (entry == entries.end()) {
    engine::Log::Error(std::string("[DailyChampionship] No notification entry for the event's ") + (start ? "start" : "end") + ".");
    return false;
  }
  const auto title = settings_->TitleFor(entry->TitleKey);
  const auto text = settings_->TextFor(entry->TextKey);
  if (!title || !text) {
    engine::Log::Error("[DailyChampionship] No notification text for \"" + (title ? entry->TextKey : entry->TitleKey) + "\".");
    return false;
  }
  const std::int32_t secondsLeft = start ? cooldownTimer_->SecondsLeft() : eventTimer_->SecondsLeft();
  entry->TimeInterval = std::chrono::duration_cast<Corvath::Saves::TimeSpan>(std::chrono::seconds(secondsLeft));
  const auto record = start ? championship_->NextEvent() : championship_->CurrentlyRunningEvent();
  const DCEventConfig* event = record ? configs_->FindEventConfigIgnoringCase(record->Id()) : nullptr;
  const std::string eventName = event ? event->NotificationEventName : std::string();

  Corvath::Utils::StoredPreference<int> lastId(std::string(NotificationsSettings::LastNotificationIdKey), 0);
  const int id = lastId.Value();
  Corvath::Notifications::Notification notification{
      id, WithDCEventName(*title, eventName), *text,
      clock_->UtcNow() + std::chrono::duration_cast<std::chrono::milliseconds>(entry->TimeInterval), entry->SmallIcon,
      entry->LargeIcon};
  // With the hours from 9:00 to 21:00 allowed, a time of 22:00 moves to 9:00 the next day.
  notification.ShowTime = config_->NotificationsTimeRule.Adjust(notification.ShowTime, *clock_);
  notifications_->SetUpNotification(notification);
  ids_.push_back({id, pending_});
  // Moves the stored counter on, so the next notification gets another id.
  lastId.SetValue(id + 1);
  signalBus_->Fire<Corvath::Notifications::SaveNotifications>();
  return true;
}

void DailyChampionshipNotifications::Clear(DCNotificationType type) {
  // The predicate also does the cancelling. An id that is no longer pending is dropped without a
  // cancel, and one of another type stays in the list.
  std::erase_if(ids_, [this, type](const ScheduledId& scheduled) {
    if (type != DCNotificationType::None && scheduled.type != type) return false;
    const auto& pending = notifications_->PendingNotifications();
    const bool isPending = std::any_of(pending.begin(), pending.end(), [&scheduled](const Corvath::Notifications::Notification& n) {
      return n.Id == scheduled.id;
    });
    if (isPending) notifications_->CancelBy(scheduled.id);
    return true;
  });
}

}  // namespace Game
