#pragma once

#include <cstdint>
#include <memory>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/SignupRewardSystem/SignupRewardSystemConfig.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"

namespace Game {

// Opens the offer window from a screen ("settings_button") while the offer is on and neither pressed nor
// taken; hides itself otherwise, also once the window it opened has closed after a sign-up.
class SignupOfferButton : public engine::Component {
 public:
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows) {
    config_ = std::move(config);
    saver_ = std::move(saver);
    windows_ = std::move(windows);
  }
  void SetButton(engine::Button* button) { button_ = button; }
  void OpenWindow();
  // Hides the whole object when the offer cannot be pressed; says whether it did.
  bool TryDeactivate();

 protected:
  void Start() override;
  void OnDestroy() override;
  engine::Button* Button() const { return button_; }

 private:
  void OnWindowClosed();
  void StopListening();

  std::shared_ptr<SignupRewardSystemConfig> config_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  engine::Button* button_ = nullptr;
  engine::WeakRef<Corvath::Ui::Window> window_;
  std::uint64_t closed_ = 0;
  std::uint64_t click_ = 0;
};

// The home page's button, with a glow pulsing between full and 0.3 alpha.
class SignupRewardButton final : public SignupOfferButton {
 public:
  static constexpr float GlowAlpha = 0.3f;
  static constexpr float GlowSeconds = 1.5f;
  void SetGlow(engine::Image* glow) { glow_ = glow; }

 protected:
  void Start() override;

 private:
  engine::Image* glow_ = nullptr;
};

// The settings screen's button; it also hides once the gifts were claimed.
class SignUpSettingsButton final : public SignupOfferButton {
 public:
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<engine::SignalBus> signalBus) {
    SignupOfferButton::Inject(std::move(config), std::move(saver), std::move(windows));
    signalBus_ = std::move(signalBus);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription claimed_;
};

}  // namespace Game
