#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// Listeners a mode's service holds only while that mode is played: made afresh on every `Enter` (when
// `plainOnly`, only with no challenge running) and dropped on each of the `Leave` signals.
template <class Enter>
class ModePlaySubscriptions {
 public:
  using Attach = std::function<void(std::vector<engine::Subscription>&)>;

  template <class... Leave>
  void Follow(engine::SignalBus& bus, std::shared_ptr<const IChallengesLevelProvider> challenges, bool plainOnly,
              Attach attach) {
    challenges_ = std::move(challenges);
    plainOnly_ = plainOnly;
    attach_ = std::move(attach);
    own_.push_back(bus.Subscribe<Enter>([this] { OnEnter(); }));
    (own_.push_back(bus.Subscribe<Leave>([this] { attached_.clear(); })), ...);
  }
  bool Attached() const { return !attached_.empty(); }

 private:
  void OnEnter() {
    attached_.clear();
    if (plainOnly_ && challenges_ && challenges_->Active()) return;
    attach_(attached_);
  }

  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  bool plainOnly_ = false;
  Attach attach_;
  std::vector<engine::Subscription> own_;
  std::vector<engine::Subscription> attached_;
};

}  // namespace Game
