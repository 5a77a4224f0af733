#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Analytics/GameAnalyticsFamily.h"

namespace Game {

// The paid side of the game: the remove-ads ownership check and offer, the timed offer bundles, and every
// store purchase and failed purchase.
class StoreOfferEvents final : public GameAnalyticsFamily {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameAnalyticsContext>, std::shared_ptr<Corvath::Ui::UiBuilder>>;
  StoreOfferEvents(std::shared_ptr<GameAnalyticsContext> context, std::shared_ptr<Corvath::Ui::UiBuilder> windows);

  void Subscribe() override;

 private:
  void SubscribeBundles();
  void SubscribePurchases();
  void SubscribeRemoveAdsOffer();

  // The bundle's product id, then the screen context.
  void TrackBundle(const char* eventName, const std::string& productId) const;
  // No home window, or one that is hidden while a level is on screen.
  bool IsOnLevel() const;

  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
