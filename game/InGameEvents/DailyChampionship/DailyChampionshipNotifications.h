/*
 * Declares the object that keeps the championship's local notification in step with its timers.
 * Initialize subscribes to the signals, and from then on the handlers drive the private methods: a
 * started timer leads to TrySchedule, an ended one to Clear. What is wanted is held in pending_
 * and what has been handed to the provider in ids_, so a wanted notification can wait until the
 * shell is ready.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/notifications/INotificationsProvider.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/DailyChampionship/DCSaveableComponent.h"
#include "game/InGameEvents/DailyChampionship/DCTimers.h"
#include "game/Shared/Notifications/NotificationsConfig.h"
#include "game/Shared/Notifications/NotificationsSettings.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// None has two uses: in pending_ it means that no timer start has been seen yet, and as Clear's
// argument it stands for every type.
enum class DCNotificationType : std::int32_t { None = 0, EventStart = 1, EventEnd = 2 };

// One local notification at a time: during a cooldown for the next event's start, during an event for its
// end; scheduled once the shell has set up its own notifications. Ids come from the counter the shell shares.
class DailyChampionshipNotifications final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<DCEventTimer>, std::shared_ptr<DCCooldownTimer>,
                                     std::shared_ptr<DCSaveableComponent>, std::shared_ptr<DCConfigs>,
                                     std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<Corvath::Notifications::INotificationsProvider>,
                                     std::shared_ptr<NotificationsConfig>, std::shared_ptr<NotificationsSettings>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>>;
  DailyChampionshipNotifications(std::shared_ptr<DCEventTimer> eventTimer, std::shared_ptr<DCCooldownTimer> cooldownTimer,
                                 std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
                                 std::shared_ptr<engine::SignalBus> signalBus,
                                 std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications,
                                 std::shared_ptr<NotificationsConfig> config, std::shared_ptr<NotificationsSettings> settings,
                                 std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : eventTimer_(std::move(eventTimer)),
        cooldownTimer_(std::move(cooldownTimer)),
        championship_(std::move(championship)),
        configs_(std::move(configs)),
        signalBus_(std::move(signalBus)),
        notifications_(std::move(notifications)),
        config_(std::move(config)),
        settings_(std::move(settings)),
        clock_(std::move(clock)) {}

  void Initialize() override;
  // Stays at the type of the last timer started, even after that timer has ended or the scheduling
  // has failed.
  DCNotificationType PendingType() const { return pending_; }

 private:
  // Cancels the present notification first, so it is gone even when no new one can be scheduled.
  void TrySchedule();
  // Cancels the scheduled notifications of that type (None: of every type).
  void Clear(DCNotificationType type = DCNotificationType::None);
  // False (logged) when the settings lack the entry or a text.
  bool Schedule();

  std::shared_ptr<DCEventTimer> eventTimer_;
  std::shared_ptr<DCCooldownTimer> cooldownTimer_;
  std::shared_ptr<DCSaveableComponent> championship_;
  std::shared_ptr<DCConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Notifications::INotificationsProvider> notifications_;
  std::shared_ptr<NotificationsConfig> config_;
  std::shared_ptr<NotificationsSettings> settings_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  struct ScheduledId {
    int id;
    DCNotificationType type;
  };
  // Held in memory only, so a new instance starts with an empty list.
  std::vector<ScheduledId> ids_;
  DCNotificationType pending_ = DCNotificationType::None;
  // Set by the shell's signal and not cleared again.
  bool initialised_ = false;
  // Declared last, so these are destroyed before the fields that the handlers read through this.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
