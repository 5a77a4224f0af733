#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"

namespace Game {

// The sort HUD's colour hint button: shown and pressable only where the level offers a hint; its ad mark
// goes once the hint was opened on the level and comes back at the next level.
class ColorHintButton final : public engine::Component {
 public:
  struct Parts {
    engine::Button* button = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* adView = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void Inject(std::shared_ptr<ColorHintSystem> hints, std::shared_ptr<engine::SignalBus> signalBus) {
    hints_ = std::move(hints);
    signalBus_ = std::move(signalBus);
  }
  void Press() { hints_->TryGetHint(); }

 protected:
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  void Refresh();
  void ShowAdView(bool shown);

  Parts parts_;
  std::shared_ptr<ColorHintSystem> hints_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
