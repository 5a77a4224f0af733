#include "game/InAppPurchases/Views/TryShowNoAdsOfferWindowCommand.h"

#include "game/InAppPurchases/Views/NoAdsViews.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

void TryShowNoAdsOfferWindowCommand::Inject(std::shared_ptr<engine::SignalBus> signals,
                                            std::shared_ptr<INoAdsOfferProvider> offer, std::shared_ptr<IIapStore> store,
                                            std::shared_ptr<GameParametersSaver> parameters,
                                            std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                            std::shared_ptr<Ads::AdsBackgroundAdjuster> panel) {
  signals_ = std::move(signals);
  offer_ = std::move(offer);
  store_ = std::move(store);
  parameters_ = std::move(parameters);
  windows_ = std::move(windows);
  panel_ = std::move(panel);
}

// The step runs as a level starts: a skipped offer leaves that level to the player, so it opens no
// challenge-unlocked notice over it (the home page's challenges mark still tells of a new challenge). The
// level start still goes on to its last step, the championship's, which ends it (and tells analytics).
void TryShowNoAdsOfferWindowCommand::Skip() {
  signals_->Fire(TryOpenLevelStartEventWindow{});
  Unlock();
}

void TryShowNoAdsOfferWindowCommand::Perform() {
  Lock();
  if (!offer_->CanBeShown() || !panel_->AllowNoAdsOfferToBeShown()) return Skip();
  if (!store_->IsInitialized()) {
    signals_->Fire(CheckConnection{});
    return Skip();
  }
  ++parameters_->Save().NoAdsOfferCount;
  parameters_->SaveData();
  window_ = &windows_->CreateWindow<NoAdsOfferWindow>(Corvath::Ui::UiRootType::Global);
  window_->GetTransform().SetAsLastSibling();
  window_->Closed().AddListener([this] { Release(); });
  offer_->SaveLastOfferLevel();
}

void TryShowNoAdsOfferWindowCommand::Release() {
  window_ = nullptr;
  Unlock();
}

}  // namespace Game::InAppPurchases
