#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ads/Advertiser/AdTypes.h"
#include "engine/async/TaskCompletionSource.h"

namespace Corvath::Ads {

// An adapter's one full-screen show in progress: every show completes exactly once, and a new show ends an
// earlier one still pending with NULL.
class PendingAdShow {
 public:
  // `abandoned` runs when an earlier show had to be ended.
  engine::Task<ShownAdResult> Begin(const std::string& mediator, AdType type, const std::function<void()>& abandoned) {
    if (pending_) {
      abandoned();
      Complete(AdResult::NULL_, AdInfo::Empty(mediator));
    }
    pending_.emplace();
    type_ = type;
    rewarded_ = false;
    return pending_->Task();
  }
  // The network's reward notice for the rewarded ad on screen.
  void RewardReceived() { rewarded_ = true; }
  // What the ad's close means: watched, except for a rewarded ad closed before its reward notice, which
  // earns nothing.
  AdResult ResultOfClose() const {
    return type_ == AdType::Rewarded && !rewarded_ ? AdResult::NULL_ : AdResult::Watched;
  }
  // Completes the pending show, if any, and forgets it.
  void Complete(AdResult result, AdInfo info) {
    if (!pending_) return;
    auto source = std::move(*pending_);
    pending_.reset();
    source.SetResult(ShownAdResult{result, std::move(info)});
  }

 private:
  std::optional<engine::TaskCompletionSource<ShownAdResult>> pending_;
  AdType type_ = AdType::Interstitial;
  bool rewarded_ = false;
};

}  // namespace Corvath::Ads
