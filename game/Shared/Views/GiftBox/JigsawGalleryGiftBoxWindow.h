#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/Views/GiftBox/GiftBoxViews.h"
#include "game/Shared/Views/GiftBox/JigsawHudPanel.h"

namespace Game {

// The gift box of a finished jigsaw picture, over the gallery: the box opens by itself and the claim
// button grants its gifts, once. Input and the shell's buttons stay off until then. The gallery's progress
// panel fades out as the window fades in.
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
  // Without the gallery there is no panel to fade.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<IJigsawHudPanelSource>> panels) {
    signalBus_ = std::move(signalBus);
    panels_ = panels.empty() ? nullptr : panels.front();
  }

  // The box's view keeps its own copy and takes it off the pending list.
  void Initialize(const GiftBoxModel& box);
  void Claim();

 protected:
  void Start() override;

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IJigsawHudPanelSource> panels_;
  bool pressed_ = false;
};

}  // namespace Game
