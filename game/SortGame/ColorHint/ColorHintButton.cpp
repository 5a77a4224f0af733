/*
 * Shows the colour hint button according to what the hint system offers. Refresh sets visibility
 * and pressability at start and whenever a level starts or restarts, while the ad mark follows
 * only the hint's opened and reset signals.
 */
#include "game/SortGame/ColorHint/ColorHintButton.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

void ColorHintButton::Start() {
  engine::SignalBus& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<LevelStarted>([this] { Refresh(); }));
  subscriptions_.push_back(bus.Subscribe<LevelRestarted>([this] { Refresh(); }));
  subscriptions_.push_back(bus.Subscribe<ColorHintOpened>([this] { ShowAdView(false); }));
  subscriptions_.push_back(bus.Subscribe<ColorHintReset>([this] { ShowAdView(true); }));
  // Only pressing stops here; the button stays visible until a later Refresh decides anew.
  subscriptions_.push_back(bus.Subscribe<LevelEnded>([this] {
    if (parts_.button != nullptr) parts_.button->SetEnabled(false);
  }));
  if (parts_.button != nullptr) {
    // The weak reference makes a click do nothing once this component is gone.
    parts_.button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->Press();
    });
  }
  Refresh();
}

void ColorHintButton::Refresh() {
  const bool offered = hints_->IsColorHintForCurrLevelExists();
  if (parts_.button != nullptr) parts_.button->SetEnabled(offered);
  if (parts_.canvasGroup == nullptr) return;
  parts_.canvasGroup->SetAlpha(offered ? 1.0f : 0.0f);
  // An unseen button takes no taps meant for the field below it.
  parts_.canvasGroup->SetBlocksRaycasts(offered);
}

void ColorHintButton::ShowAdView(bool shown) {
  if (parts_.adView != nullptr) parts_.adView->SetActive(shown);
}

}  // namespace Game
