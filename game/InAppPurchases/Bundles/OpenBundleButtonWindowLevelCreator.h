#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/objects/Routine.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/InAppPurchases/Bundles/IBundleOfferWindows.h"
#include "game/InAppPurchases/Bundles/IapBundlesController.h"
#include "game/InAppPurchases/Bundles/OpenBundleButtonPlacementDetector.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game::InAppPurchases {

// Decides when the in-level bundle button is created, placed, shown, hidden and closed: placed at every
// level start (a second in), restart and bundle start in a level, closed as the level ends or the player
// goes home. A challenge that is not a time-attack one gets no button.
class OpenBundleButtonWindowLevelCreator final : public engine::IInitializable {
 public:
  static constexpr float PlacementDelaySeconds = 1;

  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<OpenBundleButtonPlacementDetector>,
                                     std::shared_ptr<IapBundlesController>, std::shared_ptr<IBundleOfferWindows>,
                                     std::shared_ptr<IIapStore>, std::shared_ptr<IapBundleProductsSettings>,
                                     std::shared_ptr<IChallengesLevelProvider>,
                                     std::shared_ptr<Corvath::Utils::IRoutineProvider>>;
  OpenBundleButtonWindowLevelCreator(std::shared_ptr<engine::SignalBus> signals,
                                     std::shared_ptr<OpenBundleButtonPlacementDetector> detector,
                                     std::shared_ptr<IapBundlesController> controller,
                                     std::shared_ptr<IBundleOfferWindows> windows, std::shared_ptr<IIapStore> store,
                                     std::shared_ptr<IapBundleProductsSettings> settings,
                                     std::shared_ptr<IChallengesLevelProvider> challenges,
                                     std::shared_ptr<Corvath::Utils::IRoutineProvider> routines);
  ~OpenBundleButtonWindowLevelCreator() override;

  void Initialize() override;
  // Creates, places and shows the button for the first running bundle with settings, or hides or closes it.
  void CreateWindow();

 private:
  bool NonTimeAttackChallengeRuns() const;
  void CreateAfterDelay();
  engine::Routine DelayedCreation();
  void CloseWindow();
  const IapBundleProduct* FirstShownBundle() const;

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<OpenBundleButtonPlacementDetector> detector_;
  std::shared_ptr<IapBundlesController> controller_;
  std::shared_ptr<IBundleOfferWindows> windows_;
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<IapBundleProductsSettings> settings_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines_;
  std::optional<engine::RoutineHandle> delayed_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::InAppPurchases
