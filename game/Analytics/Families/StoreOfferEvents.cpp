#include "game/Analytics/Families/StoreOfferEvents.h"

#include <string>
#include <utility>

#include "game/Analytics/EventValues.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

using Corvath::Analytics::Parameters;

StoreOfferEvents::StoreOfferEvents(std::shared_ptr<GameAnalyticsContext> context,
                                   std::shared_ptr<Corvath::Ui::UiBuilder> windows)
    : GameAnalyticsFamily(std::move(context)), windows_(std::move(windows)) {}

void StoreOfferEvents::Subscribe() {
  On<NoAdsCheck>([this](const NoAdsCheck& signal) {
    auto parameters = Parameters::Value()
                          .Add("isAdsDisabled", signal.IsAdsDisabled)
                          .Add("countNoAdsReceipts", signal.CountNoAdsReceipts)
                          .Add("iapManagerInitState", signal.IapManagerInitState);
    Context().AddScreenContext(parameters);
    TrackService("NoAdsCheck", parameters.Build());
  });
  SubscribeBundles();
  SubscribePurchases();
  SubscribeRemoveAdsOffer();
}

void StoreOfferEvents::SubscribeBundles() {
  On<BundleOfferStarted>(
      [this](const BundleOfferStarted& signal) { TrackBundle("BundleOfferStarted", signal.IapBundleProduct); });
  On<BundleOfferEnded>(
      [this](const BundleOfferEnded& signal) { TrackBundle("BundleOfferEnded", signal.IapBundleProduct); });
  On<ShowBundleOffer>(
      [this](const ShowBundleOffer& signal) { TrackBundle("ShowBundleOffer", signal.IapBundleProduct); });
}

void StoreOfferEvents::SubscribePurchases() {
  On<ProductPurchased>([this](const ProductPurchased& signal) {
    const std::string& mode = Context().LastPlayedMode();
    TrackService("ProductPurchased", Parameters::Value()
                                         .Add("productId", signal.ProductId)
                                         .Add("priceUsd", PriceDecimal(signal.PriceUsd))
                                         .Add("isAppleProductRestored", signal.IsProductRestored)
                                         .Add("isOnLevel", IsOnLevel())
                                         .Add("lastPlayedMode", mode)
                                         .Add("level", Context().GetLevelInfo(mode))
                                         .Build());
  });
  On<ProductPurchaseFailed>([this](const ProductPurchaseFailed& signal) {
    const std::string& mode = Context().LastPlayedMode();
    // Unlike the purchase, the failure reports its flag as lower-case text.
    TrackService("ProductPurchaseFailed", Parameters::Value()
                                              .Add("productId", signal.ProductId)
                                              .Add("priceUsd", PriceDecimal(signal.PriceUsd))
                                              .Add("purchaseFailureReason", signal.PurchaseFailureReason)
                                              .Add("isOnLevel", IsOnLevel() ? "true" : "false")
                                              .Add("lastPlayedMode", mode)
                                              .Add("level", Context().GetLevelInfo(mode))
                                              .Build());
  });
}

void StoreOfferEvents::SubscribeRemoveAdsOffer() {
  On<NoAdsOfferOpened>([this] {
    Parameters parameters;
    Context().AddLastPlayedContext(parameters);
    TrackService("RemoveAdsOfferShown", parameters.Build());
  });
  On<NoAdsOfferClosed>([this](const NoAdsOfferClosed& signal) {
    auto parameters = Parameters::Value().Add("isOfferUsed", signal.IsOfferUsed);
    Context().AddLastPlayedContext(parameters);
    TrackService("RemoveAdsOfferClosed", parameters.Build());
  });
  On<RemoveAdsButtonPressed>([this] {
    Parameters parameters;
    Context().AddLastPlayedContext(parameters);
    TrackService("RemoveAdsButtonPressed", parameters.Build());
  });
}

void StoreOfferEvents::TrackBundle(const char* eventName, const std::string& productId) const {
  auto parameters = Parameters::Value().Add("productId", productId);
  Context().AddScreenContext(parameters);
  TrackService(eventName, parameters.Build());
}

bool StoreOfferEvents::IsOnLevel() const { return !HomeWindow::IsShown(*windows_); }

}  // namespace Game
