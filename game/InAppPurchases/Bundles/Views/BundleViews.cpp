/*
 * Shows a bundle's offer and its claimed rewards, and gives the bundle buttons their text helpers.
 * BundleWindows creates a window and fills it straight away from the product's config and the look
 * found in the settings. The offer window asks for input to be blocked and the game paused while
 * it is set up, plays its opening after a short wait or once a remove-ads offer has closed, counts
 * down in Update, and undoes the block and the pause in BeforeClosing. Both windows fill their
 * container through BundleProductsLayout::Build, one view per item.
 */
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"

#include <cmath>
#include <cstdio>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/core/Text.h"
#include "engine/loop/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "game/InAppPurchases/Bundles/Views/BundleButton.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/InAppPurchases/Views/NoAdsViews.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::InAppPurchases {
namespace {

// A null image or an empty sprite name changes nothing, so a partial look or a template without
// the part keeps what is there.
void SetBundleSprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) image->SetSprite(sprite);
}

void SetBundleText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void SetBundleObjectActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// A price of 0 means there is no discount, and ShowPrices takes its other branch. Otherwise 4.5 is
// printed as "4.50" and ends as "4.5$", and 10 goes from "10.00" over "10." to "10$": stripping
// stops at the point, so zeros of the whole part stay. A percent of 30 becomes "-30%".
std::optional<BundleDiscountTexts> DiscountTexts(float discountPrice, std::int32_t discountPercent) {
  if (discountPrice == 0) return std::nullopt;
  // "##.##": no trailing zeros of the fraction.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(discountPrice));
  std::string price = text;
  while (price.back() == '0') price.pop_back();
  if (price.back() == '.') price.pop_back();
  return BundleDiscountTexts{price + "$", "-" + std::to_string(discountPercent) + "%"};
}

// Pads to at least two digits but cuts nothing: 7 gives "07" and 120 gives "120".
std::string BundleTimerDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Replaces each "%s" from left to right with the next value. Surplus values are dropped, and a
// "%s" left after the last value is copied as it stands, as is any other percent sign: "%s:%s"
// with "05", "09" and "11" gives "05:09".
std::string FillBundleFormat(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && next < values.size()) {
      out += values[next++];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

// The largest unit that is not zero picks the format, and the smaller ones follow it. So 93784
// seconds fill the days format with 01, 02, 03, 04, 7384 fill the hours format with 02, 03, 04,
// and 184 fill the minutes format with 03, 04.
std::string BundleTimerText(int secondsLeft, const std::string& daysFormat, const std::string& hoursFormat,
                            const std::string& minutesFormat) {
  const int days = secondsLeft / 86400;
  const int hours = secondsLeft % 86400 / 3600;
  const int minutes = secondsLeft % 3600 / 60;
  const int seconds = secondsLeft % 60;
  if (days >= 1) return FillBundleFormat(daysFormat, {BundleTimerDigits(days), BundleTimerDigits(hours), BundleTimerDigits(minutes), BundleTimerDigits(seconds)});
  if (hours >= 1) return FillBundleFormat(hoursFormat, {BundleTimerDigits(hours), BundleTimerDigits(minutes), BundleTimerDigits(seconds)});
  return FillBundleFormat(minutesFormat, {BundleTimerDigits(minutes), BundleTimerDigits(seconds)});
}

// Three ids have icons of their own in the settings. Any other id, or one of the three whose icon
// is left empty, falls through to the large preview sprite looked up by id.
std::string BundleItemIcon(const Shop::ShopIconSettings& icons, const std::string& itemId) {
  std::string icon;
  if (engine::EqualsIgnoringCase(itemId, "no_ads")) icon = icons.noAdsIcon;
  if (engine::EqualsIgnoringCase(itemId, "coins")) icon = icons.coinsIcon;
  if (engine::EqualsIgnoringCase(itemId, "random_bottle_skin")) icon = icons.randomBottleSkinIcon;
  return icon.empty() ? icons.GetSpriteFor(itemId, Shop::IconType::LargePreview) : icon;
}

void IapBundleShopProductView::SetupView(const std::string& background, const std::string& icon, std::int32_t count,
                                         engine::Color textColor) {
  // A single item shows no counter; the text is still set, but is seen from "x2" upwards.
  SetBundleObjectActive(parts_.counter, count >= 2);
  if (parts_.counterText != nullptr) {
    parts_.counterText->SetText("x" + std::to_string(count));
    parts_.counterText->SetColor(textColor);
  }
  SetBundleSprite(parts_.backgroundImage, background);
  SetBundleSprite(parts_.productImage, icon);
}

void BundleProductsLayout::Build(engine::TemplateStore& templates, engine::Transform& container,
                                 const Shop::ShopIconSettings& icons, const std::vector<ShopProductConfig>& items,
                                 const IapBundleProductSettings* look) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::GameObject& object = templates.Instantiate(viewTemplate, &container);
    // Starts flat so that the item stays unseen until its tween begins; z is kept at 1.
    object.GetTransform().SetLocalScale({0, 0, 1});
    engine::TransformTweens::Scale(object.GetTransform(), engine::Vector3{1, 1, 1}, scaleInDuration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delayBefore + delayBetween * static_cast<float>(i));
    if (auto* view = object.GetComponent<IapBundleShopProductView>()) {
      view->SetupView(look ? look->BundleShopProductBackgroundSprite : "", BundleItemIcon(icons, items[i].ProductId),
                      items[i].Count, look ? look->BundleCounterTextColor : engine::Color{1, 1, 1, 1});
    }
  }
}

void IapBundleOfferWindow::Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IIapStore> store,
                                  std::shared_ptr<Shop::ShopIconSettings> icons,
                                  std::shared_ptr<Corvath::Ui::UiBuilder> windows, engine::TemplateStore& templates) {
  signals_ = std::move(signals);
  store_ = std::move(store);
  icons_ = std::move(icons);
  windows_ = std::move(windows);
  templates_ = &templates;
}

// Meant to run once per window, as each run adds two subscriptions and another set of product
// views. The input block and the pause requested here are matched by the resume signals in
// BeforeClosing.
void IapBundleOfferWindow::SetupView(const std::string& title, const std::string& description,
                                     const std::vector<ShopProductConfig>& shopProducts,
                                     const IapBundleProductSettings* viewSettings, std::shared_ptr<IapBundleTimer> timer,
                                     const std::string& productId, float discountPriceVal,
                                     std::int32_t discountPercent) {
  signals_->Fire(CheckConnection{});
  signals_->Fire(BlockInput{});
  signals_->Fire<PauseGame>();
  subscriptions_.push_back(signals_->Subscribe<BundleOfferEnded>([this](const BundleOfferEnded& ended) {
    // The id is read when the signal arrives, not when subscribing, so it may be assigned further
    // down.
    if (engine::EqualsIgnoringCase(ended.IapBundleProduct, productId_)) Close();
  }));
  subscriptions_.push_back(signals_->Subscribe<ProductPurchased>([this](const ProductPurchased& bought) {
    // Any product whose id contains "no_ads" closes the offer, not just the bundle shown here.
    if (bought.ProductId.find("no_ads") != std::string::npos) Close();
  }));
  timer_ = std::move(timer);
  // Has to be set before ShowPrices, which looks the product up by this id.
  productId_ = productId;
  if (viewSettings != nullptr) {
    SetBundleSprite(parts_.shine, viewSettings->BundleShineSprite);
    SetBundleSprite(parts_.descriptionBackground, viewSettings->DescriptionBgImage);
    SetBundleSprite(parts_.close, viewSettings->BundleWindowCloseSprite);
    SetBundleSprite(parts_.background, viewSettings->BundleBackgroundSprite);
    SetBundleSprite(parts_.header, viewSettings->BundleHeaderSprite);
    SetBundleSprite(parts_.box, viewSettings->BundleBoxImage);
  }
  SetBundleText(parts_.headerText, title);
  SetBundleText(parts_.descriptionText, description);
  ShowPrices(discountPriceVal, discountPercent);
  if (parts_.container != nullptr && templates_ != nullptr && icons_) {
    parts_.products.Build(*templates_, *parts_.container, *icons_, shopProducts, viewSettings);
  }
  // An offer without a timer hides the count-down text instead of leaving the template's
  // placeholder.
  SetBundleObjectActive(parts_.timerText ? &parts_.timerText->GetGameObject() : nullptr, timer_ != nullptr);
}

void IapBundleOfferWindow::ShowPrices(float discountPriceVal, std::int32_t discountPercent) {
  ProductInfo info;
  // Without store data the texts and the active states stay as the template has them.
  if (!store_->GetProductInfo(productId_, info) || !info.MetaData) return;
  SetBundleText(parts_.priceText, info.MetaData->localizedPriceString);
  SetBundleText(parts_.fullPriceText, info.MetaData->localizedPriceString);
  if (const auto discount = DiscountTexts(discountPriceVal, discountPercent)) {
    // With a discount the store's price is shown in priceText beside the discount price, so
    // fullPriceText goes; without one fullPriceText alone remains and the discount pieces are
    // hidden below.
    SetBundleObjectActive(parts_.fullPriceText ? &parts_.fullPriceText->GetGameObject() : nullptr, false);
    SetBundleText(parts_.discountPriceText, discount->price);
    SetBundleText(parts_.discountText, discount->percent);
    return;
  }
  SetBundleObjectActive(parts_.discountPriceText ? &parts_.discountPriceText->GetGameObject() : nullptr, false);
  SetBundleObjectActive(parts_.stroke, false);
  SetBundleObjectActive(parts_.priceText ? &parts_.priceText->GetGameObject() : nullptr, false);
  SetBundleObjectActive(parts_.discountContainer, false);
}

// Over a remove-ads offer the window waits, letting taps through, until that offer closes.
void IapBundleOfferWindow::Start() {
  Window::Start();
  // Taps pass through until PlayOpening turns the blocker back on.
  if (parts_.raycastBlocker != nullptr) parts_.raycastBlocker->SetEnabled(false);
  if (windows_ && windows_->FindWindow<NoAdsOfferWindow>() != nullptr) {
    noAdsClosed_ = signals_->Subscribe<NoAdsOfferClosed>([this] {
      noAdsClosed_.Reset();
      PlayOpening();
    });
    return;
  }
  OpenAfterWait();
}

engine::Task<void> IapBundleOfferWindow::OpenAfterWait() {
  // Ties the wait to the window's own token before the delay starts.
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(OpeningWaitSeconds);
  PlayOpening();
}

// A window already closing opens no more: its `BundleWindowClosed` has gone out.
void IapBundleOfferWindow::PlayOpening() {
  // The flag keeps the opening, and with it BundleWindowOpened, to one time per window.
  if (opened_ || IsClosing()) return;
  opened_ = true;
  if (parts_.raycastBlocker != nullptr) parts_.raycastBlocker->SetEnabled(true);
  if (parts_.opening != nullptr) parts_.opening->Play();
  signals_->Fire<BundleWindowOpened>();
}

// A disabled window stops waiting for the remove-ads offer, so that offer's closing no longer
// opens it.
void IapBundleOfferWindow::OnDisable() {
  noAdsClosed_.Reset();
  Window::OnDisable();
}

void IapBundleOfferWindow::Update() {
  if (!timer_ || parts_.timerText == nullptr) return;
  // Unscaled time is used because the window itself asks for the game to be paused, and the
  // offer's time must run on.
  const double remaining = timer_->Duration() - (engine::Time::UnscaledTime() - timer_->StartMoment());
  // The cast cuts towards zero, so -0.4 still counts as 0 and is shown; from -1 on the last text
  // stays.
  const int seconds = static_cast<int>(remaining);
  if (seconds < 0) return;
  parts_.timerText->SetText(BundleTimerText(seconds, parts_.daysFormat, parts_.hoursFormat, parts_.minutesFormat));
}

// Closes without waiting for the store's answer, so the outcome has to be handled outside this
// window.
void IapBundleOfferWindow::Purchase() {
  store_->InitiatePurchaseRequest(productId_, std::nullopt);
  Close();
}

void IapBundleOfferWindow::BeforeClosing() {
  Window::BeforeClosing();
  // Dropped before the signals below go out, so none of them can call back into a window that is
  // closing.
  subscriptions_.clear();
  noAdsClosed_.Reset();
  signals_->Fire(ResumeInput{});
  signals_->Fire<ResumeGame>();
  signals_->Fire<TryOpenLevelStartEventWindow>();
  // Goes out even if the opening never played, so a listener may get it without a
  // BundleWindowOpened before it.
  signals_->Fire<BundleWindowClosed>();
}

void BundleClaimRewardWindow::Inject(std::shared_ptr<engine::SignalBus> signals,
                                     std::shared_ptr<Shop::ShopIconSettings> icons, engine::TemplateStore& templates) {
  signals_ = std::move(signals);
  icons_ = std::move(icons);
  templates_ = &templates;
}

void BundleClaimRewardWindow::Start() {
  Window::Start();
  signals_->Fire(BlockInput{});
}

void BundleClaimRewardWindow::UpdateView(const std::vector<ShopProductConfig>& shopProducts,
                                         const IapBundleProductSettings* viewSettings) {
  if (parts_.container != nullptr && templates_ != nullptr && icons_) {
    parts_.products.Build(*templates_, *parts_.container, *icons_, shopProducts, viewSettings);
  }
}

void BundleClaimRewardWindow::SetGiftedSkin(std::optional<std::string> skin) { giftedSkin_ = std::move(skin); }

void BundleClaimRewardWindow::BeforeClosing() {
  Window::BeforeClosing();
  signals_->Fire(ResumeInput{});
  // Sent after input is resumed, and just when a skin was given; without one closing opens nothing
  // further.
  if (giftedSkin_) signals_->Fire(Shop::OpenReceivedItemPreviewWindow{*giftedSkin_, Shop::ShopGroup::SortBottles});
}

bool BundleWindows::IsOfferWindowOpen() const { return builder_->FindWindow<IapBundleOfferWindow>() != nullptr; }

void BundleWindows::OpenOfferWindow(const IapBundleProduct& product, std::shared_ptr<IapBundleTimer> timer) {
  const IapBundleConfig& config = product.BundleConfig();
  // Over the home page too, which lies above the Local root; and over a level's own windows.
  auto& window = builder_->CreateWindow<IapBundleOfferWindow>(Corvath::Ui::UiRootType::Global);
  window.SetupView(config.Title, config.Description, config.ShopProductsList, settings_->GetSettings(product.Id()),
                   std::move(timer), product.Id(), config.DiscountPrice, config.DiscountPercent);
}

void BundleWindows::OpenClaimWindow(const IapBundleProduct& product) {
  auto& window = builder_->CreateWindow<BundleClaimRewardWindow>(Corvath::Ui::UiRootType::Global);
  // The claim window wears the "master_bundle" look whichever product was bought; if that look is
  // missing, Build falls back to white counters and the template's own background.
  window.UpdateView(product.BundleConfig().ShopProductsList, settings_->GetSettings("master_bundle"));
  window.SetGiftedSkin(product.LastGiftedSkin());
}

// Goes through all current windows because one that is already closing is passed over, and a live
// one may come after it. A null result tells the caller that no usable button window exists.
BundleButtonWindow* BundleWindows::FindButtonWindow() {
  for (Corvath::Ui::Window* window : builder_->CurrentWindows()) {
    auto* button = dynamic_cast<BundleButtonWindow*>(window);
    if (button != nullptr && !button->IsClosing()) return button;
  }
  return nullptr;
}

BundleButtonWindow& BundleWindows::CreateButtonWindow() {
  return builder_->CreateWindow<BundleButtonWindow>(Corvath::Ui::UiRootType::Local);
}

bool BundleWindows::IsLevelProgressWindowOpen() { return builder_->FindWindow<LevelProgressWindow>() != nullptr; }

}  // namespace Game::InAppPurchases
