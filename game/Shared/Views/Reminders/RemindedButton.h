#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"

namespace Game {

// A HUD button that bumps while the player has been idle: `Remind` starts the bump, `StopRemind` and a game
// status change stop it, a press stops it and tells the idle reminder to wait again.
class RemindedButton : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
  void SetParts(engine::Button* button, BumpAnimation* bumpAnimation);

  bool IsReminded() const { return isReminded_; }
  bool IsBumping() const { return isBumping_; }

  // An override decides whether to bump and calls this one to do it.
  virtual void StartBumpAnimation();

 protected:
  void Start() override;
  void OnDestroy() override;
  engine::SignalBus& Signals() const { return *signalBus_; }

  bool isReminded_ = false;
  bool isBumping_ = false;

 private:
  void Click();
  void StopBump();

  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::WeakRef<engine::Button> button_;
  engine::WeakRef<BumpAnimation> bumpAnimation_;
  engine::UiEvent<>::ListenerId click_{};
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
