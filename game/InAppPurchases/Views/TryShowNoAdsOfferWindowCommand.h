#pragma once

#include <memory>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Ads/AdsBackground.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"
#include "game/Shared/NoAds/NoAdsOfferProvider.h"

namespace Game::InAppPurchases {

class NoAdsOfferWindow;

// At a level start: opens the remove-ads offer when its rule allows, counting the opening, and holds its
// sequence while the window is open. An offer the ad panel does not allow now is not opened, so it counts
// no show (the window would only close at once). A skipped offer opens nothing in its place: the level
// start goes on to the championship's step.
class TryShowNoAdsOfferWindowCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<INoAdsOfferProvider> offer,
              std::shared_ptr<IIapStore> store, std::shared_ptr<GameParametersSaver> parameters,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<Ads::AdsBackgroundAdjuster> panel);
  void Release();

 protected:
  void Perform() override;

 private:
  void Skip();

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<INoAdsOfferProvider> offer_;
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<GameParametersSaver> parameters_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<Ads::AdsBackgroundAdjuster> panel_;
  NoAdsOfferWindow* window_ = nullptr;
};

}  // namespace Game::InAppPurchases
