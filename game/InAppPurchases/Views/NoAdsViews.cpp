/*
 * Runs the remove-ads views: the offer window, the banner and the buy button. Each gets its
 * services in Inject, which must come before Start, and reads ids and prices through its own
 * NoAdsPrices. The window hides the ad rectangle and blocks input in Start, and OnDestroy undoes
 * both, with shown_ linking the two. Window and banner follow the ad disabler through listeners
 * guarded by a shared alive flag.
 */
#include "game/InAppPurchases/Views/NoAdsViews.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

namespace {

void ShowNoAdsDiscountElements(const std::vector<engine::GameObject*>& elements, bool discount) {
  for (engine::GameObject* element : elements) {
    if (element != nullptr) element->SetActive(discount);
  }
}

}  // namespace

// The store's bool result is not needed: info starts empty, so an unknown product comes back as
// none.
std::optional<platform::store::ProductMetadata> NoAdsPrices::Metadata(const std::string& id) const {
  ProductInfo info;
  store_->GetProductInfo(id, info);
  return info.MetaData;
}

void NoAdsOfferWindow::Inject(std::shared_ptr<engine::SignalBus> signals,
                              std::shared_ptr<Ads::AdsBackgroundAdjuster> panel,
                              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                              std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler, std::shared_ptr<IIapStore> store,
                              std::shared_ptr<IIapItemsFactory> items,
                              std::vector<std::shared_ptr<InGamePlayerData>> playerData) {
  signals_ = std::move(signals);
  panel_ = std::move(panel);
  // The advertiser and the player data arrive as lists so that they can be absent; an empty list
  // becomes null, which later code checks for.
  advertiser_ = advertiser.empty() ? nullptr : std::move(advertiser.front());
  adDisabler_ = std::move(adDisabler);
  prices_ = std::make_unique<NoAdsPrices>(std::move(store), items->CreateNoAdsProduct());
  playerData_ = playerData.empty() ? nullptr : std::move(playerData.front());
}

void NoAdsOfferWindow::Start() {
  Window::Start();
  if (!panel_->AllowNoAdsOfferToBeShown()) {
    engine::Log::Info("[IAP] The remove-ads offer is not allowed now; its window closes.");
    // Closes before shown_ is set and before anything is hidden, blocked or subscribed, so
    // OnDestroy has nothing to undo.
    Close();
    return;
  }
  shown_ = true;
  if (advertiser_ != nullptr) {
    // Must be read before HideMrec, or the window would forget that the rectangle was visible and
    // not bring it back.
    shouldShowMrec_ = advertiser_->IsMrecVisible();
    advertiser_->HideMrec();
  }
  // Two checks are needed: the flag turns false in OnDestroy while the object may still exist, and
  // the lock fails once the window's memory, and the flag with it, is gone.
  adDisabler_->AddAdsDisabledListener([this, alive = std::weak_ptr<bool>(alive_)] {
    if (const auto live = alive.lock(); live && *live) Close();
  });
  signals_->Fire(BlockInput{});
  signals_->Fire(NoAdsOfferOpened{});
  Animate();
  if (parts_.confetti != nullptr) parts_.confetti->StartConfetti();
  ShowPrices();
}

void NoAdsOfferWindow::Animate() {
  // The move needs a start and an end height; with fewer the icon stays where the template put it.
  if (parts_.icon == nullptr || parts_.fromToPointsMoveInNoAds.size() < 2) return;
  engine::RectTransform& icon = *parts_.icon;
  const engine::Vector2 at = icon.AnchoredPosition();
  // Only the height is animated. With the default {-120, 0} the icon starts at y -120 with no
  // size, and reaches y 0 at full size after 0.4 seconds, keeping its x.
  icon.SetAnchoredPosition({at.x, parts_.fromToPointsMoveInNoAds[0]});
  icon.SetLocalScale({0, 0, 1});
  engine::TransformTweens::Scale(icon, engine::Vector3{1, 1, 1}, parts_.scaleInNoAdsDuration).SetEase(engine::Ease::OutBack);
  // Targeted at the icon, so the move dies with it.
  engine::Tweens::To<float>(
      icon, [&icon] { return icon.AnchoredPosition().y; },
      [&icon, x = at.x](float y) { icon.SetAnchoredPosition({x, y}); }, parts_.fromToPointsMoveInNoAds[1],
      parts_.scaleInNoAdsDuration)
      .SetEase(engine::Ease::OutQuad);
}

// The price the player pays now, and with the discount the regular price beside it.
void NoAdsOfferWindow::ShowPrices() {
  const bool discount = prices_->IsDiscountActive();
  ShowNoAdsDiscountElements(parts_.discountElements, discount);
  const auto current = prices_->Metadata(prices_->NoAdsId());
  // When the store has no metadata for the product, the text keeps what the template gave it.
  if (current && parts_.textCurrPrice != nullptr) parts_.textCurrPrice->SetText(current->localizedPriceString);
  // Without a discount the current price is already the regular one, so no second price is filled
  // in.
  if (!discount) return;
  const auto regular = prices_->Metadata(prices_->DefaultNoAdsId());
  if (regular && parts_.textPrice != nullptr) parts_.textPrice->SetText(regular->localizedPriceString);
}

// No offer bundle window exists yet, so nothing suppresses the challenge's unlocked window.
void NoAdsOfferWindow::BeforeClosing() {
  Window::BeforeClosing();
  signals_->Fire(ShowChallengeUnlockedWindow{});
}

void NoAdsOfferWindow::OnDestroy() {
  *alive_ = false;
  Window::OnDestroy();
  // A refused window never fired BlockInput, so without this check it would send a ResumeInput
  // that matches no block.
  if (!shown_) return;
  if (shouldShowMrec_ && advertiser_ != nullptr) {
    // Level 0 stands in when there is no player data.
    advertiser_->ShowMrec("default", playerData_ ? playerData_->GetOverallLevelNum() : 0);
  }
  signals_->Fire(ResumeInput{});
  signals_->Fire(NoAdsOfferClosed{isOfferUsed_});
}

void NoAdsBanner::Inject(std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler, std::shared_ptr<IIapStore> store,
                         std::shared_ptr<IIapItemsFactory> items, std::shared_ptr<MordaneConfigs> configs) {
  adDisabler_ = std::move(adDisabler);
  prices_ = std::make_unique<NoAdsPrices>(std::move(store), items->CreateNoAdsProduct());
  configs_ = std::move(configs);
}

void NoAdsBanner::Start() {
  const bool discount = prices_->IsDiscountActive();
  ShowNoAdsDiscountElements(parts_.discountElements, discount);
  if (discount && parts_.discountPercent != nullptr) {
    const auto current = prices_->Metadata(prices_->NoAdsId());
    const auto regular = prices_->Metadata(prices_->DefaultNoAdsId());
    // Both prices are needed, and a regular price of 0 would divide by zero; otherwise the badge
    // keeps its template text.
    if (current && regular && regular->localizedPrice != 0) {
      // The saving as a share of the regular price: (4.99 - 2.99) / 4.99 * 100 is about 40.08,
      // which is shown as "-40%".
      const double percent = (regular->localizedPrice - current->localizedPrice) / regular->localizedPrice * 100;
      parts_.discountPercent->SetText("-" + std::to_string(static_cast<long long>(std::llround(percent))) + "%");
    }
  }
  // One listener serves both events because it reads the current state afresh instead of being
  // told what changed.
  const auto update = [this, alive = std::weak_ptr<bool>(alive_)] {
    if (const auto live = alive.lock(); live && *live) UpdateRemoveAdsButtonAvailability();
  };
  adDisabler_->AddAdsDisabledListener(update);
  adDisabler_->AddAdsEnabledListener(update);
  // The listeners report only later changes, so the state at the start has to be applied here.
  UpdateRemoveAdsButtonAvailability();
}

void NoAdsBanner::UpdateRemoveAdsButtonAvailability() {
  if (parts_.removeAdsBlock == nullptr) return;
  parts_.removeAdsBlock->SetActive(!adDisabler_->ShouldDisableAds() && configs_->NoAdsOfferConfigs.IsOfferEnabled);
}

void RemoveAdsButton::Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IIapStore> store,
                             std::shared_ptr<IIapItemsFactory> items) {
  signals_ = std::move(signals);
  // The store is copied here and moved only on the next line; moving it first would leave
  // NoAdsPrices with a null store.
  prices_ = std::make_unique<NoAdsPrices>(store, items->CreateNoAdsProduct());
  store_ = std::move(store);
}

void RemoveAdsButton::Start() {
  // Without a Button on the same object nothing is wired, and OnClick runs only if other code
  // calls it.
  if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->OnClick().AddListener([this] { OnClick(); });
}

void RemoveAdsButton::OnClick() {
  // The id is asked for at the click, so it follows the discount rule as it stands then, not as it
  // stood in Start.
  store_->InitiatePurchaseRequest(prices_->NoAdsId(), std::nullopt);
  signals_->Fire(RemoveAdsButtonPressed{});
}

}  // namespace Game::InAppPurchases
