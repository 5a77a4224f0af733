#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/InAppPurchases/Bundles/IapBundlesController.h"

namespace Game::InAppPurchases {

// The count-down of the bundle buttons: days, hours and minutes while a whole day is left, else hours,
// minutes and seconds, two digits each.
std::string BundleButtonTimerText(int secondsLeft, const std::string& format);

// What the home and the in-level bundle buttons share: the button's parts, the bundle it shows with its
// count-down, and the tap that opens that bundle's offer.
class BundleButtonFace {
 public:
  struct Parts {
    engine::GameObject* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* shine = nullptr;
    engine::Text* timerText = nullptr;
    std::string timerFormat = "%s:%s:%s";
    bool needInitFromStart = true;
  };
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IapBundlesController> controller,
              std::shared_ptr<IapBundleProductsSettings> settings);
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  const Parts& GetParts() const { return parts_; }
  engine::SignalBus& Signals() const { return *signals_; }
  const IapBundlesController& Controller() const { return *controller_; }

  // Shows the first running bundle, its settings found ignoring case; none, or none with settings, hides
  // the button. Each step is logged after the prefix.
  void ShowFirstRunning(const std::string& logPrefix);
  void Setup(const std::string& iconSprite, const std::string& shineSprite, const std::string& bundleId);
  void Show();
  void Hide();
  void OpenBundle();
  // The count-down text from the shown bundle's timer.
  void Tick();
  const std::string& ShownBundle() const { return bundleId_; }

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IapBundlesController> controller_;
  std::shared_ptr<IapBundleProductsSettings> settings_;
  std::string bundleId_;
  std::shared_ptr<IapBundleTimer> timer_;
};

// The home screen's bundle button: the first running bundle with its count-down; a tap opens its offer.
class BundleButton final : public engine::Component {
 public:
  using Parts = BundleButtonFace::Parts;
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IapBundlesController> controller,
              std::shared_ptr<IapBundleProductsSettings> settings) {
    face_.Inject(std::move(signals), std::move(controller), std::move(settings));
  }
  void SetParts(Parts parts) { face_.SetParts(std::move(parts)); }

  void UpdateHomeButton();
  void Setup(const std::string& iconSprite, const std::string& shineSprite, const std::string& bundleId) {
    face_.Setup(iconSprite, shineSprite, bundleId);
  }
  void ShowButton() { face_.Show(); }
  void HideButton() { face_.Hide(); }
  void OpenBundle() { face_.OpenBundle(); }
  const std::string& ShownBundle() const { return face_.ShownBundle(); }

 protected:
  void Start() override;
  void Update() override { face_.Tick(); }
  void OnDestroy() override;

 private:
  BundleButtonFace face_;
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription initialized_;
};

// The in-level bundle button, a window the level creator places in a free corner of the screen.
class BundleButtonWindow final : public Corvath::Ui::Window {
 public:
  using Parts = BundleButtonFace::Parts;
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IapBundlesController> controller,
              std::shared_ptr<IapBundleProductsSettings> settings) {
    face_.Inject(std::move(signals), std::move(controller), std::move(settings));
  }
  void SetParts(Parts parts) { face_.SetParts(std::move(parts)); }

  void UpdateHomeButton();
  void Setup(const std::string& iconSprite, const std::string& shineSprite, const std::string& bundleId) {
    face_.Setup(iconSprite, shineSprite, bundleId);
  }
  void ShowButton() { face_.Show(); }
  void HideButton() { face_.Hide(); }
  void OpenBundle() { face_.OpenBundle(); }
  // The button's centre on the canvas, origin at its centre.
  void UpdateButtonPos(engine::Vector2 position);
  const std::string& ShownBundle() const { return face_.ShownBundle(); }
  bool IsButtonShown() const;
  engine::Vector2 ButtonPosition() const;

 protected:
  void Start() override;
  void Update() override { face_.Tick(); }
  void OnDestroy() override;

 private:
  BundleButtonFace face_;
  engine::Subscription initialized_;
};

}  // namespace Game::InAppPurchases
