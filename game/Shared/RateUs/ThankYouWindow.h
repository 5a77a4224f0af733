#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/RateUs/ThankYouAnimations.h"

namespace Game {

class AlphaFader;
class WindowOpeningAnimation;

// Thanks the player for a rating: the popup plays once the frame has opened, then the window fades away.
class ThankYouWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    AlphaFader* alphaFader = nullptr;
    ThankYouPopupAnimation* thankYouPopupAnimation = nullptr;
    WindowOpeningAnimation* windowOpeningAnimation = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<void> Open();
  engine::Task<void> End();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::UiEvent<>::ListenerId endListener_ = 0;
  bool listening_ = false;
};

}  // namespace Game
