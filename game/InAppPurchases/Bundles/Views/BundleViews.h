#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/InAppPurchases/Bundles/IBundleOfferWindows.h"
#include "game/InAppPurchases/Bundles/IapBundleTimer.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/Configs/IapConfigs/IapProductsConfig.h"
#include "game/Shared/IIapOfferWindow.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Settings/ShopIconSettings.h"

namespace Game {
class WindowOpeningAnimation;
}

namespace Game::InAppPurchases {

// The discount texts of an offer: "9.99$" and "-50%"; none for a discount price of 0.
struct BundleDiscountTexts {
  std::string price;
  std::string percent;
};
std::optional<BundleDiscountTexts> DiscountTexts(float discountPrice, std::int32_t discountPercent);
// The count-down with two digits a number: days, hours, minutes and seconds from the largest whole unit
// left ("%s" placeholders of the format filled in order).
// A number as at least two digits ("05").
std::string BundleTimerDigits(int value);
// Fills the "%s" placeholders of a format in order; the ones past the values stay as they are.
std::string FillBundleFormat(const std::string& format, const std::vector<std::string>& values);
std::string BundleTimerText(int secondsLeft, const std::string& daysFormat, const std::string& hoursFormat,
                            const std::string& minutesFormat);
// The icon of a content item: the shop's icons of the removal of ads, coins and a random skin, else its
// large preview.
std::string BundleItemIcon(const Shop::ShopIconSettings& icons, const std::string& itemId);

// One content item of a bundle: its picture and "x" + count from two on.
class IapBundleShopProductView final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* counter = nullptr;
    engine::Text* counterText = nullptr;
    engine::Image* productImage = nullptr;
    engine::Image* backgroundImage = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void SetupView(const std::string& background, const std::string& icon, std::int32_t count, engine::Color textColor);

 private:
  Parts parts_;
};

// Builds the product views of a bundle's contents in a container, each scaling in after its delay.
struct BundleProductsLayout {
  std::string viewTemplate = "UI/IapBundleShopProductView";
  float scaleInDuration = 0.3f;
  float delayBetween = 0.1f;
  float delayBefore = 0.2f;
  void Build(engine::TemplateStore& templates, engine::Transform& container, const Shop::ShopIconSettings& icons,
             const std::vector<ShopProductConfig>& items, const IapBundleProductSettings* look) const;
};

// A running bundle's offer: contents, price, discount, count-down and the buy button. It opens half a second
// after it is created, or once a remove-ads offer open at that moment has closed.
class IapBundleOfferWindow final : public Corvath::Ui::Window, public IIapOfferWindow {
 public:
  static constexpr double OpeningWaitSeconds = 0.5;

  struct Parts {
    engine::Image* raycastBlocker = nullptr;
    WindowOpeningAnimation* opening = nullptr;
    engine::Image* shine = nullptr;
    engine::Image* background = nullptr;
    engine::Image* header = nullptr;
    engine::Image* box = nullptr;
    engine::Image* close = nullptr;
    engine::Image* descriptionBackground = nullptr;
    engine::Text* headerText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* fullPriceText = nullptr;
    engine::Text* discountPriceText = nullptr;
    engine::Text* discountText = nullptr;
    engine::GameObject* stroke = nullptr;
    engine::GameObject* discountContainer = nullptr;
    engine::Transform* container = nullptr;
    BundleProductsLayout products;
    std::string daysFormat = "%sd %s:%s:%s";
    std::string hoursFormat = "%s:%s:%s";
    std::string minutesFormat = "%s:%s";
  };
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IIapStore> store,
              std::shared_ptr<Shop::ShopIconSettings> icons, std::shared_ptr<Corvath::Ui::UiBuilder> windows,
              engine::TemplateStore& templates);
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void SetupView(const std::string& title, const std::string& description, const std::vector<ShopProductConfig>& shopProducts,
                 const IapBundleProductSettings* viewSettings, std::shared_ptr<IapBundleTimer> timer,
                 const std::string& productId, float discountPriceVal, std::int32_t discountPercent);
  void Purchase();
  const std::string& ProductId() const { return productId_; }
  // The blocker shown, the opening played and `BundleWindowOpened` fired.
  bool HasOpened() const { return opened_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void BeforeClosing() override;

 private:
  void ShowPrices(float discountPriceVal, std::int32_t discountPercent);
  engine::Task<void> OpenAfterWait();
  void PlayOpening();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<Shop::ShopIconSettings> icons_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  engine::TemplateStore* templates_ = nullptr;
  std::shared_ptr<IapBundleTimer> timer_;
  std::string productId_;
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription noAdsClosed_;
  bool opened_ = false;
};

// What a bought "master_bundle" granted; closing it shows the gifted skin.
class BundleClaimRewardWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Transform* container = nullptr;
    BundleProductsLayout products;
  };
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<Shop::ShopIconSettings> icons,
              engine::TemplateStore& templates);
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void UpdateView(const std::vector<ShopProductConfig>& shopProducts, const IapBundleProductSettings* viewSettings);
  void SetGiftedSkin(std::optional<std::string> skin);

 protected:
  void Start() override;
  void BeforeClosing() override;

 private:
  Parts parts_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Shop::ShopIconSettings> icons_;
  engine::TemplateStore* templates_ = nullptr;
  std::optional<std::string> giftedSkin_;
};

// Opens the bundles' windows in the UI roots.
class BundleWindows final : public IBundleOfferWindows {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<IapBundleProductsSettings>>;
  BundleWindows(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<IapBundleProductsSettings> settings)
      : builder_(std::move(builder)), settings_(std::move(settings)) {}

  bool IsOfferWindowOpen() const override;
  void OpenOfferWindow(const IapBundleProduct& product, std::shared_ptr<IapBundleTimer> timer) override;
  void OpenClaimWindow(const IapBundleProduct& product) override;
  BundleButtonWindow* FindButtonWindow() override;
  BundleButtonWindow& CreateButtonWindow() override;
  bool IsLevelProgressWindowOpen() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<IapBundleProductsSettings> settings_;
};

}  // namespace Game::InAppPurchases
