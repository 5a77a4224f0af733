/*
 * Keeps a time and a zone offset in atomics, so other threads can read the clock while a test
 * moves it; time stands still between calls to Set and Advance.
 */
#pragma once

#include <atomic>
#include <chrono>

#include "platform/notifications/DeviceClock.h"

namespace Game::testing {

// A device calendar clock and time zone that tests set by hand.
class ManualDeviceClock final : public platform::notifications::IDeviceClock {
 public:
  explicit ManualDeviceClock(platform::notifications::UtcTime now, std::chrono::seconds offset = {})
      : now_(now), offset_(offset) {}
  platform::notifications::UtcTime UtcNow() const override { return now_.load(); }
  // Ignores the moment asked about, so one offset holds for all times, with no daylight saving
  // change.
  std::chrono::seconds UtcOffset(platform::notifications::UtcTime) const override { return offset_.load(); }
  void Set(platform::notifications::UtcTime now) { now_.store(now); }
  void Advance(std::chrono::milliseconds by) { now_.store(now_.load() + by); }

 private:
  std::atomic<platform::notifications::UtcTime> now_;
  std::atomic<std::chrono::seconds> offset_;
};

}  // namespace Game::testing
