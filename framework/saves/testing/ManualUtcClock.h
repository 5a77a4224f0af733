#pragma once

#include <atomic>
#include <chrono>

#include "framework/saves/SaveTime.h"

namespace Corvath::Saves::testing {

// A UTC clock that tests move by hand. Apart from the test records, so that tests of real records can run
// the save system without the test records' names.
class ManualUtcClock final : public IUtcClock {
 public:
  explicit ManualUtcClock(UtcTime now = UtcTime(std::chrono::hours(24 * 365 * 54))) : now_(now) {}
  UtcTime UtcNow() const override { return now_.load(); }
  void Set(UtcTime now) { now_.store(now); }
  void Advance(std::chrono::milliseconds by) { now_.store(now_.load() + by); }

 private:
  std::atomic<UtcTime> now_;
};

}  // namespace Corvath::Saves::testing
