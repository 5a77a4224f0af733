/*
 * Declares the history of watched ads that answers how long ago one was last seen. RegisterAdWatch
 * adds entries, and the time-since methods find the matching watch time and pass it through Since,
 * which measures against the same clock that stamped it. A missing entry becomes Never and then
 * the largest duration, so callers can compare against a limit without a special case.
 */
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ads/Advertiser/AdTypes.h"
#include "engine/di/Injection.h"
#include "platform/notifications/DeviceClock.h"

namespace Corvath::Ads {

using UtcTime = platform::notifications::UtcTime;

// One full-screen ad watched to the end.
struct AdInfoCapping {
  // RegisterAdWatch fills this struct by position, so reordering the fields means changing that
  // call too.
  std::string Placement;
  UtcTime WatchTime;
  Corvath::Ads::AdResult AdResult = Corvath::Ads::AdResult::Watched;
  Corvath::Ads::AdType AdType = Corvath::Ads::AdType::Interstitial;
};

class IAdsInfoProvider {
 public:
  // The time of "never": so long ago that the time since it is immense.
  static constexpr UtcTime Never = UtcTime::min();

  virtual ~IAdsInfoProvider() = default;
  // Gives nullopt when nothing matches, whereas the watch-time methods answer Never.
  virtual std::optional<AdInfoCapping> GetLastAdInfo() const = 0;
  virtual std::optional<AdInfoCapping> GetLastAdInfo(AdType type) const = 0;
  virtual UtcTime LastAdWatchTime() const = 0;
  virtual UtcTime LastAdWatchTime(const std::string& placement) const = 0;
  virtual UtcTime LastSameTypeAdWatchTime(AdType type) const = 0;
  virtual std::chrono::milliseconds TimeSinceLastAdWatched() const = 0;
  virtual std::chrono::milliseconds TimeSinceLastAdWatched(AdType type) const = 0;
  virtual std::chrono::milliseconds TimeSinceLastAdWatched(const std::string& placement) const = 0;
  // Stores the result as given without checking it; the advertiser calls this only for Watched.
  virtual void RegisterAdWatch(const std::string& placement, AdResult result, AdType type) = 0;
};

// The newest 32 watches, in memory only, on the device clock.
class AdsInfoProvider final : public IAdsInfoProvider {
 public:
  // Bounds both memory and the linear scans behind the lookups.
  static constexpr std::size_t MaxHistory = 32;

  using Inject = engine::Constructor<std::shared_ptr<platform::notifications::IDeviceClock>>;
  explicit AdsInfoProvider(std::shared_ptr<platform::notifications::IDeviceClock> clock) : clock_(std::move(clock)) {}

  std::optional<AdInfoCapping> GetLastAdInfo() const override;
  std::optional<AdInfoCapping> GetLastAdInfo(AdType type) const override;
  UtcTime LastAdWatchTime() const override;
  UtcTime LastAdWatchTime(const std::string& placement) const override;
  UtcTime LastSameTypeAdWatchTime(AdType type) const override;
  std::chrono::milliseconds TimeSinceLastAdWatched() const override { return Since(LastAdWatchTime()); }
  std::chrono::milliseconds TimeSinceLastAdWatched(AdType type) const override {
    // An entry stamped 5 seconds ago gives 5000 ms; no entry gives the largest value.
    return Since(LastSameTypeAdWatchTime(type));
  }
  std::chrono::milliseconds TimeSinceLastAdWatched(const std::string& placement) const override {
    return Since(LastAdWatchTime(placement));
  }
  void RegisterAdWatch(const std::string& placement, AdResult result, AdType type) override;
  std::size_t HistorySize() const { return history_.size(); }

 private:
  // Saturates instead of overflowing for "never".
  std::chrono::milliseconds Since(UtcTime time) const;

  // Must not be null once a watch is registered or a known time is measured, since both
  // dereference it.
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  std::deque<AdInfoCapping> history_;  // newest first
};

}  // namespace Corvath::Ads
