/*
 * Keeps the pending, delivered and intended lists and moves entries between them. Loading a save
 * fills the lists, sorts out what came due in the meantime and starts a routine that cancels
 * entries shortly before they would show over the running game. Initialize only subscribes to the
 * save signal; without a Deserialize call the routine never starts.
 */
#include "framework/notifications/NotificationsProvider.h"

#include <algorithm>
#include <chrono>

namespace Corvath::Notifications {

namespace {

// Keeps the newest entries of a list that would otherwise grow with every load.
void KeepNewest(std::vector<Notification>& list, std::size_t count) {
  // New entries are appended, so the oldest are at the front: with 103 entries and a count of 100,
  // the first 3 go.
  if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

}  // namespace

NotificationsProvider::NotificationsProvider(std::shared_ptr<Saves::SaveableServices> saves,
                                             std::shared_ptr<Utils::IRoutineProvider> routines,
                                             std::shared_ptr<engine::SignalBus> signals,
                                             std::shared_ptr<platform::notifications::IDeviceClock> clock)
    : SaveableComponent(std::move(saves)),
      routines_(std::move(routines)),
      signals_(std::move(signals)),
      clock_(std::move(clock)) {}

NotificationsProvider::~NotificationsProvider() {
  // The routine runs on this object, so it must not outlive it. The handle is invalid if no save
  // was ever applied.
  if (check_.IsValid()) routines_->StopRoutine(check_);
}

void NotificationsProvider::Initialize() {
  SaveableComponent::Initialize();
  saveSubscription_ = signals_->Subscribe<SaveNotifications>([this] { ScheduleSave(); });
}

NotificationsSave NotificationsProvider::Serialize() {
  NotificationsSave save;
  save.PendingNotifications = pending_;
  save.DeliveredNotifications = delivered_;
  save.IntendedNotifications = intended_;
  return save;
}

void NotificationsProvider::Deserialize(const NotificationsSave& save, Saves::UtcTime) {
  pending_ = save.PendingNotifications;
  delivered_ = save.DeliveredNotifications;
  intended_ = save.IntendedNotifications;
  // The order matters: delivered entries are copied out of pending, the tapped one is looked up
  // among the delivered, and only then are past entries dropped from pending. Trimming comes last,
  // so that it counts the new entries.
  CollectDeliveredNotifications();
  CollectIntendedNotifications();
  RemoveOldNotifications();
  KeepNewest(delivered_, MaxKeptEntries);
  KeepNewest(intended_, MaxKeptEntries);
  // One check for the process, however often a save is applied.
  if (!check_.IsValid()) check_ = routines_->StartRoutine(ForegroundCheck());
}

void NotificationsProvider::CancelBy(int id) {
  const auto found = std::ranges::find(pending_, id, &Notification::Id);
  if (found != pending_.end()) pending_.erase(found);
}

int NotificationsProvider::GetLastNotificationIntentId() { return pending_.empty() ? -1 : pending_.back().Id; }

void NotificationsProvider::RemoveOldNotifications() {
  const auto now = Now();
  std::erase_if(pending_, [now](const Notification& n) { return n.ShowTime < now; });
}

void NotificationsProvider::CollectDeliveredNotifications() {
  const auto now = Now();
  for (const Notification& n : pending_) {
    // The whole entry is compared, not just the id, so an id used again with another time is
    // listed again.
    if (n.ShowTime < now && std::ranges::find(delivered_, n) == delivered_.end()) delivered_.push_back(n);
  }
}

void NotificationsProvider::CollectIntendedNotifications() {
  const int intentId = GetLastNotificationIntentId();
  if (intentId == -1) return;
  const auto tapped = std::ranges::find(delivered_, intentId, &Notification::Id);
  if (tapped != delivered_.end() && std::ranges::find(intended_, *tapped) == intended_.end()) {
    intended_.push_back(*tapped);
  }
}

void NotificationsProvider::CancelDueInForeground() {
  const auto soon = Now() + std::chrono::milliseconds(static_cast<long long>(SecondsBetweenCheck * 1000));
  // Works on a copy, because CancelBy erases from pending_ during the loop and a listener may
  // change it too.
  const auto pending = pending_;
  for (const Notification& n : pending) {
    // Due in 10 s or more can wait for a later check; due in 5 s is cancelled now, as the next
    // check would come too late.
    if (soon <= n.ShowTime) continue;
    // Listeners are told before the entry is removed, so they still find it pending.
    canceled_.Invoke(n);
    CancelBy(n.Id);
  }
}

engine::Routine NotificationsProvider::ForegroundCheck() {
  while (true) {
    CancelDueInForeground();
    co_yield engine::WaitForSeconds{static_cast<float>(SecondsBetweenCheck)};
  }
}

}  // namespace Corvath::Notifications
