#pragma once

#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/di/Injection.h"
#include "engine/objects/Routine.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/Shared/Connection/IConnectionChecker.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeSaver.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"
#include "game/Shared/GlobalDateTime/TimeSources.h"
#include "platform/device/BootClock.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// Fetches the network time once per process, after a connection check, and from then on answers with it
// plus the time elapsed since start on the since-boot clock, which moving the device clock does not change.
// The network work runs off the main thread; every field changes on the main thread.
class GlobalDateTimeProvider final : public IGlobalDateTimeProvider, public engine::IInitializable {
 public:
  static constexpr double TimeoutPerServer = 8;
  static constexpr double MaxTimeoutDelta = 3;
  static constexpr int ReconnectionPerServer = 2;
  static constexpr double ReconnectionDelaySeconds = 2;

  struct Services {
    std::shared_ptr<GlobalDateTimeSaver> saver;
    std::shared_ptr<IConnectionChecker> connectionChecker;
    std::shared_ptr<Corvath::Utils::IRoutineProvider> routines;
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<platform::IBootClock> bootClock;
    std::shared_ptr<platform::notifications::IDeviceClock> deviceClock;
    std::shared_ptr<TimeSources> sources;
  };

  using Inject = engine::Constructor<std::shared_ptr<GlobalDateTimeSaver>, std::shared_ptr<IConnectionChecker>,
                                     std::shared_ptr<Corvath::Utils::IRoutineProvider>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<platform::IBootClock>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>, std::shared_ptr<TimeSources>>;
  GlobalDateTimeProvider(std::shared_ptr<GlobalDateTimeSaver> saver, std::shared_ptr<IConnectionChecker> connectionChecker,
                         std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
                         std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<platform::IBootClock> bootClock,
                         std::shared_ptr<platform::notifications::IDeviceClock> deviceClock,
                         std::shared_ptr<TimeSources> sources)
      : services_{std::move(saver),     std::move(connectionChecker), std::move(routines), std::move(signalBus),
                  std::move(bootClock), std::move(deviceClock),       std::move(sources)} {}

  void Initialize() override;
  std::optional<Corvath::Saves::UtcTime> TryGetCurrentGlobalDateTime() override;
  std::optional<Corvath::Saves::UtcTime> KnownGlobalDateTime() const override;

 private:
  using UtcTime = Corvath::Saves::UtcTime;

  // Not started yet, or a connection check or a fetch is under way: no time is answered.
  bool IsBusy() const;
  // The known network time at start plus the time since.
  UtcTime CurrentFromStart() const;
  double GetMillisecondsFromAppStart() const;
  double BootClockMilliseconds() const;
  UtcTime LocalNow() const;
  UtcTime CustomOrDeviceNow() const;
  void OnConnectionChecked(bool hasConnection);
  void StartFetch();
  engine::Task<void> Fetch();
  engine::Task<void> TryGetGlobalDateTime();
  // Whether the source answered; on an answer the time is taken back to the start and announced.
  engine::Task<bool> TrySource(std::shared_ptr<ITimeSource> source);
  void Known(UtcTime answer);

  Services services_;
  UtcTime appStartDateTime_{};
  double appStartElapsedRealtime_ = 0;
  std::optional<UtcTime> globalDateTimeAtAppStart_;
  bool isInitialized_ = false;
  bool waitingForConnection_ = false;
  engine::RoutineHandle checkConnectionRoutine_;
  bool fetchInProgress_ = false;
  engine::Task<void> fetch_;
  engine::Subscription internetSubscription_;
  engine::Lifetime lifetime_;
};

}  // namespace Game
