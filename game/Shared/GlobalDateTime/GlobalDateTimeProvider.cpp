/*
 * Answers the current network time as one stored value, the network time at app start, plus the
 * time elapsed since. A query that finds no stored value starts a chain: a connection check, if
 * needed a wait for the connectivity signal, then a fetch that asks the sources in order until one
 * answers. Initialize must run first, and the busy flags keep a second chain from starting while
 * one is under way.
 */
#include "game/Shared/GlobalDateTime/GlobalDateTimeProvider.h"

#include <chrono>
#include <exception>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "framework/Shared/Connectivity/InternetAvailabilityChanged.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/GlobalDateTime/TimeTexts.h"

namespace Game {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

}  // namespace

void GlobalDateTimeProvider::Initialize() {
  appStartDateTime_ = services_.deviceClock->UtcNow();
  appStartElapsedRealtime_ = BootClockMilliseconds();
  // In custom mode the start is kept in local time, matching the fallback of CustomOrDeviceNow, so
  // their difference contains no UTC offset.
  if (services_.saver->UseCustomDateTime()) appStartDateTime_ = LocalNow();
  isInitialized_ = true;
}

std::optional<Corvath::Saves::UtcTime> GlobalDateTimeProvider::TryGetCurrentGlobalDateTime() {
  if (IsBusy()) return std::nullopt;
  if (globalDateTimeAtAppStart_) return CurrentFromStart();
  waitingForConnection_ = true;
  checkConnectionRoutine_ = services_.routines->StartRoutine(services_.connectionChecker->CheckConnectionRoutine(
      [this, alive = lifetime_.Token()](bool hasConnection) {
        if (alive) OnConnectionChecked(hasConnection);
      }));
  return std::nullopt;
}

// Unlike TryGetCurrentGlobalDateTime, this never starts a connection check.
std::optional<Corvath::Saves::UtcTime> GlobalDateTimeProvider::KnownGlobalDateTime() const {
  if (IsBusy() || !globalDateTimeAtAppStart_) return std::nullopt;
  return CurrentFromStart();
}

bool GlobalDateTimeProvider::IsBusy() const {
  return !isInitialized_ || checkConnectionRoutine_.IsValid() || waitingForConnection_ || fetchInProgress_;
}

Corvath::Saves::UtcTime GlobalDateTimeProvider::CurrentFromStart() const {
  return *globalDateTimeAtAppStart_ +
         std::chrono::duration_cast<std::chrono::milliseconds>(Milliseconds(GetMillisecondsFromAppStart()));
}

double GlobalDateTimeProvider::GetMillisecondsFromAppStart() const {
  if (!services_.saver->UseCustomDateTime()) {
    // A reading of 0 means the since-boot clock failed, and the device clock measures instead.
    // With 50000 at start and 65000 now, the result is 15000.
    if (const double sinceBoot = BootClockMilliseconds(); sinceBoot > 0) return sinceBoot - appStartElapsedRealtime_;
  }
  return Milliseconds(CustomOrDeviceNow() - appStartDateTime_).count();
}

double GlobalDateTimeProvider::BootClockMilliseconds() const {
  try {
    return services_.bootClock->ElapsedRealtimeMilliseconds();
  } catch (...) {
    return 0;
  }
}

Corvath::Saves::UtcTime GlobalDateTimeProvider::LocalNow() const {
  const UtcTime now = services_.deviceClock->UtcNow();
  return now + services_.deviceClock->UtcOffset(now);
}

// A custom text that names no date and time leaves the device's local clock, as at start.
Corvath::Saves::UtcTime GlobalDateTimeProvider::CustomOrDeviceNow() const {
  if (!services_.saver->UseCustomDateTime()) return services_.deviceClock->UtcNow();
  return TimeTexts::ParseGeneral(services_.saver->CustomDateTime()).value_or(LocalNow());
}

void GlobalDateTimeProvider::OnConnectionChecked(bool hasConnection) {
  // Clears the finished routine from IsBusy. Without a connection waitingForConnection_ stays
  // true, so further queries return nothing and start no second check.
  checkConnectionRoutine_ = {};
  if (hasConnection) {
    waitingForConnection_ = false;
    StartFetch();
    return;
  }
  internetSubscription_ = services_.signalBus->Subscribe<Corvath::Connectivity::InternetAvailabilityChanged>(
      [this](const Corvath::Connectivity::InternetAvailabilityChanged& changed) {
        if (!changed.State) return;
        internetSubscription_.Reset();
        waitingForConnection_ = false;
        StartFetch();
      });
}

void GlobalDateTimeProvider::StartFetch() {
  // Set before the call because Fetch clears it at its end; set afterwards, it could stay true for
  // good.
  fetchInProgress_ = true;
  fetch_ = Fetch();
}

engine::Task<void> GlobalDateTimeProvider::Fetch() {
  co_await engine::OwnedBy(lifetime_.Token());
  try {
    co_await TryGetGlobalDateTime();
  } catch (const engine::TaskCanceled&) {
    // Cancellation leaves without writing the flag below, whereas a failure falls through to it
    // and lets queries start again.
    throw;
  } catch (const std::exception& error) {
    // The time stays unknown, so the next query checks and fetches again.
    engine::Log::Error(std::string("[GlobalDateTimeProvider]: Fetch failed. ") + error.what());
  }
  fetchInProgress_ = false;
}

engine::Task<void> GlobalDateTimeProvider::TryGetGlobalDateTime() {
  if (services_.saver->UseCustomDateTime()) {
    globalDateTimeAtAppStart_ = appStartDateTime_;
    services_.signalBus->Fire(GlobalDateTimeUpdated{CurrentFromStart()});
    co_return;
  }
  for (const std::shared_ptr<ITimeSource>& source : services_.sources->List) {
    if (co_await TrySource(source)) co_return;
    engine::Log::Info("Connection try failed. Try with next server.");
  }
}

engine::Task<bool> GlobalDateTimeProvider::TrySource(std::shared_ptr<ITimeSource> source) {
  co_await engine::OwnedBy(lifetime_.Token());
  for (int attempt = 0; attempt < ReconnectionPerServer; ++attempt) {
    // The first try gets 8 and the second 11. A source failing both also costs two delays of 2
    // seconds.
    const double timeout = TimeoutPerServer + attempt * MaxTimeoutDelta;
    engine::Log::Info("Connection try: " + source->Address() + ", try = " + std::to_string(attempt) +
                      ", timeout = " + std::to_string(static_cast<int>(timeout)));
    std::optional<UtcTime> answer;
    try {
      answer = co_await source->Ask(timeout);
    } catch (const engine::TaskCanceled&) {
      throw;
    } catch (...) {
      // Every failure of one try costs the wait and the next try.
    }
    if (answer) {
      Known(*answer);
      co_return true;
    }
    // Placed after the handler because C++ forbids co_await inside a catch block; an empty answer
    // waits here too.
    co_await engine::Delay(ReconnectionDelaySeconds);
  }
  co_return false;
}

// An answer of 12:00:10 arriving 10 seconds after start is stored as 12:00:00, and a query 60
// seconds after start then gives 12:01:00. The fetch still counts as busy while the signal fires,
// so subscribers should take the time from the signal.
void GlobalDateTimeProvider::Known(UtcTime answer) {
  globalDateTimeAtAppStart_ =
      answer - std::chrono::duration_cast<std::chrono::milliseconds>(Milliseconds(GetMillisecondsFromAppStart()));
  services_.signalBus->Fire(GlobalDateTimeUpdated{answer});
}

}  // namespace Game
