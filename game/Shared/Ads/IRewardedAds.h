#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"

namespace Game {

// The outcome of an ad show; a reward is due only for Watched.
enum class AdResult : std::int32_t {
  Null = 0,
  Watched = 1,
  NotAvailable = 2,
  OnCooldown = 3,
  Disabled = 4,
  DisplayFailed = 5
};

// What the shell's rewards ask of the advertiser: whether a rewarded ad is ready, and showing one. A show
// without a ready ad answers Null at once.
class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;
  virtual bool IsRewardedAdReady() const = 0;
  virtual engine::Task<AdResult> ShowRewardedAd(const std::string& placement) = 0;
};

}  // namespace Game
