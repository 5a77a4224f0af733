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
  engine::Task<ShownAdResult> Begin(const std::string& mediator, const std::function<void()>& abandoned) {
    if (pending_) {
      abandoned();
      Complete(AdResult::NULL_, AdInfo::Empty(mediator));
    }
    pending_.emplace();
    return pending_->Task();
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
};

}  // namespace Corvath::Ads
