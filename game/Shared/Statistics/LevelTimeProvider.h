#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/InjectableView.h"

namespace Game {

// The clock of the level in play: counts the scaled frame time from a level's start (or restart) until its
// end, standing still while a window holds it paused. A game scene component; it registers itself in its
// provider when it wakes.
class LevelTimeProvider final : public Corvath::Core::InjectableViewProvider<LevelTimeProvider> {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

  float Time() const { return time_; }
  void SetTime(float time) { time_ = time; }
  bool IsPaused() const { return isPaused_; }
  void SetIsPaused(bool paused) { isPaused_ = paused; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Restart();

  std::shared_ptr<engine::SignalBus> signalBus_;
  float time_ = 0;
  bool isPaused_ = false;
  engine::Subscription started_;
  engine::Subscription restarted_;
  engine::Subscription ended_;
};

}  // namespace Game
