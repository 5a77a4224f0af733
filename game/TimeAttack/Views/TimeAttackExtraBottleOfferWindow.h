#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

// The offer of one extra empty bottle for the time-attack level being played, in exchange for a rewarded ad.
// Each opening is numbered in the save; the claim button appears after a delay of real time, and the warning
// that the bottle stays for the whole level shows unless the bottle is for one try. Input is blocked while it
// shows. Closing with the offer taken is the only way the extra bottle is granted.
class TimeAttackExtraBottleOfferWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float DefaultClaimDelay = 1.0f;

  struct Parts {
    engine::GameObject* warningContainer = nullptr;
    WindowOpeningAnimation* animation = nullptr;
    engine::GameObject* claimButton = nullptr;
    float delayClaimBtn = DefaultClaimDelay;
  };

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<TimeAttackSaver> saver) {
    signalBus_ = std::move(signalBus);
    saver_ = std::move(saver);
  }
  void SetParts(const Parts& parts);
  void CloseWithParam(bool isExtraBottleOfferUsed);

 protected:
  void Start() override;
  void OnWindowOpened() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void HideClaimButton();
  void ShowClaimButton();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<TimeAttackSaver> saver_;
  engine::WeakRef<engine::GameObject> warningContainer_;
  engine::WeakRef<WindowOpeningAnimation> animation_;
  engine::WeakRef<engine::GameObject> claimButton_;
  float delayClaimBtn_ = DefaultClaimDelay;
  engine::Tween claimDelay_;
};

}  // namespace Game
