#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"

namespace Game {

// The gift box of a finished jigsaw picture, over the gallery: the box opens by itself and the claim
// button grants its gifts, once. Input and the shell's buttons stay off until then.
class JigsawGalleryGiftBoxWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float FadeSeconds = 0.3f;

  struct Parts {
    GiftBoxView* giftBoxView = nullptr;
    engine::Button* claimButton = nullptr;
    engine::CanvasGroup* windowFader = nullptr;
    engine::CanvasGroup* buttonFader = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }

  // The box's view keeps its own copy and takes it off the pending list.
  void Initialize(const GiftBoxModel& box);
  void Claim();

 protected:
  void Start() override;

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  bool pressed_ = false;
};

}  // namespace Game
