#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/InAppPurchases/Bundles/IapBundlesController.h"

namespace Game::InAppPurchases {

// The count-down of the bundle buttons: days, hours and minutes while a whole day is left, else hours,
// minutes and seconds, two digits each.
std::string BundleButtonTimerText(int secondsLeft, const std::string& format);

// The home screen's bundle button: the first running bundle with its count-down; a tap opens its offer.
class BundleButton final : public engine::Component {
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

  void UpdateHomeButton();
  void Setup(const std::string& iconSprite, const std::string& shineSprite, const std::string& bundleId);
  void ShowButton();
  void HideButton();
  void OpenBundle();
  const std::string& ShownBundle() const { return bundleId_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IapBundlesController> controller_;
  std::shared_ptr<IapBundleProductsSettings> settings_;
  std::string bundleId_;
  std::shared_ptr<IapBundleTimer> timer_;
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription initialized_;
};

}  // namespace Game::InAppPurchases
