/*
 * Declares the controller of the bundle runs and the factory that equips its show trackers. The
 * factory holds the one set of services, and the controller reaches its signal bus, routines and
 * ad state through it. A bundle gets a tracker when it is queued or resumed, plus a timer if it
 * has a duration, and joins startedBundles_ only when its run is under way. The three lists
 * therefore differ in length, and EndBundle is what takes a bundle out of all of them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/InAppPurchases/Bundles/BundleNotifications.h"
#include "game/InAppPurchases/Bundles/BundleShowTracker.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"
#include "game/InAppPurchases/Bundles/IapBundleTimer.h"
#include "game/InAppPurchases/Factories/IapItemsProvider.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"

namespace Game::InAppPurchases {

// Makes the show trackers with what they read.
class BundleShowTrackerFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<GameActionPointsController>, std::shared_ptr<engine::SignalBus>,
                                     std::shared_ptr<IBundleOfferWindows>, std::shared_ptr<Corvath::Ads::IAdDisabler>,
                                     std::shared_ptr<IChallengesLevelProvider>, std::shared_ptr<ITimeAttackLevelProvider>,
                                     std::shared_ptr<ILevelProvider>, std::shared_ptr<IProposalsLadderActivity>,
                                     std::shared_ptr<Corvath::Utils::IRoutineProvider>>;
  // The arguments, the Inject list and the fields of BundleTrackerServices share one order,
  // because the struct is filled by position. A new service has to take the same place in all
  // three.
  BundleShowTrackerFactory(std::shared_ptr<GameActionPointsController> actionPoints,
                           std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IBundleOfferWindows> windows,
                           std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler,
                           std::shared_ptr<IChallengesLevelProvider> challenges,
                           std::shared_ptr<ITimeAttackLevelProvider> timeAttack, std::shared_ptr<ILevelProvider> levels,
                           std::shared_ptr<IProposalsLadderActivity> ladder,
                           std::shared_ptr<Corvath::Utils::IRoutineProvider> routines)
      : services_{std::move(actionPoints), std::move(signals), std::move(windows), std::move(adDisabler),
                  std::move(challenges),   std::move(timeAttack), std::move(levels), std::move(ladder),
                  std::move(routines)} {}

  // The tracker is inert when it leaves here: the caller sets the handlers and then calls Prepare.
  std::shared_ptr<BundleShowTracker> Create(std::shared_ptr<IapBundleProduct> product) const {
    return std::make_shared<BundleShowTracker>(std::move(product), services_);
  }
  const BundleTrackerServices& Services() const { return services_; }

 private:
  BundleTrackerServices services_;
};

// Decides which bundle of each category runs, starts and ends the runs, keeps their timers and
// notifications, and follows the purchases.
class IapBundlesController final : public engine::IInitializable {
 public:
  using Products = std::vector<std::shared_ptr<IapBundleProduct>>;
  using Inject = engine::Constructor<std::shared_ptr<IapItemsProvider>, std::shared_ptr<IGlobalDateTimeProvider>,
                                     std::shared_ptr<IIapStore>, std::shared_ptr<BundleShowTrackerFactory>,
                                     std::shared_ptr<BundleNotifications>>;
  IapBundlesController(std::shared_ptr<IapItemsProvider> items, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
                       std::shared_ptr<IIapStore> store, std::shared_ptr<BundleShowTrackerFactory> trackers,
                       std::shared_ptr<BundleNotifications> notifications);
  ~IapBundlesController() override;

  // Only subscribes; the pass itself waits for the home signal.
  void Initialize() override;

  // A reference to the live list, which changes when a bundle starts or ends. Copy it before doing
  // anything that may end one.
  const Products& StartedBundles() const { return startedBundles_; }
  // Also holds the timers of queued bundles, which have not been started; IsRunning tells them
  // apart.
  const std::vector<std::shared_ptr<IapBundleTimer>>& BundleTimers() const { return bundleTimers_; }
  // The timer of that bundle, ignoring case; none for an untimed one.
  std::shared_ptr<IapBundleTimer> TimerOf(const std::string& bundleId) const;
  // Turns true about a second after the pass, or at once when ads are disabled and no bundle was
  // looked at.
  bool IsInitialized() const { return isInitialized_; }

  // The start-up pass, given the network time.
  void Run(Corvath::Saves::UtcTime now);

 private:
  const BundleTrackerServices& Services() const { return trackers_->Services(); }
  engine::SignalBus& Signals() const { return *Services().signals; }
  void OnInitializeHome();
  void TryInitialize();
  std::vector<Products> GroupByCategory() const;
  // Not a pure query: it can write the end of an unavailable bundle to the save.
  std::shared_ptr<IapBundleProduct> RunningBundle(const Products& category, Corvath::Saves::UtcTime now);
  static std::shared_ptr<IapBundleProduct> LastEnded(const Products& category);
  // Null for lastEnded means there is nothing to continue from, and the first candidate is taken.
  // The result is null only if the category has no candidate.
  static std::shared_ptr<IapBundleProduct> ChooseNext(const Products& category,
                                                      const std::shared_ptr<IapBundleProduct>& lastEnded);
  std::shared_ptr<IapBundleProduct> Choose(const Products& category, Corvath::Saves::UtcTime now);
  // False tells the caller that the run was over and its end is saved, so it should choose again.
  bool Resume(const std::shared_ptr<IapBundleProduct>& bundle, Corvath::Saves::UtcTime now);
  void Queue(const std::shared_ptr<IapBundleProduct>& bundle);
  std::shared_ptr<IapBundleTimer> AddTimer(const std::shared_ptr<IapBundleProduct>& bundle);
  void Follow(const std::shared_ptr<IapBundleProduct>& bundle, const std::shared_ptr<BundleShowTracker>& tracker);
  void OnBundleStarted(IapBundleProduct& bundle);
  void EndBundle(IapBundleProduct& bundle);
  // Writes the end date and nothing else. The pass uses it alone for runs that have no tracker or
  // timer yet; EndBundle adds the clean-up.
  void SaveEnd(IapBundleProduct& bundle, Corvath::Saves::UtcTime now);
  Corvath::Saves::UtcTime Now() const;
  std::shared_ptr<IapBundleProduct> Shared(IapBundleProduct& bundle) const;
  void OnProductPurchased(const ProductPurchased& bought);
  void OnLevelStarted();
  engine::Routine FinishAfterDelay();
  void MarkInitialized();

  std::shared_ptr<IapItemsProvider> items_;
  std::shared_ptr<IGlobalDateTimeProvider> dateTime_;
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<BundleShowTrackerFactory> trackers_;
  std::shared_ptr<BundleNotifications> notifications_;
  Products startedBundles_;
  // Trackers of queued and of started bundles alike, found by their tracked id.
  std::vector<std::shared_ptr<BundleShowTracker>> showTrackers_;
  std::vector<std::shared_ptr<IapBundleTimer>> bundleTimers_;
  std::vector<engine::Subscription> subscriptions_;
  // Kept apart from subscriptions_ because it is dropped after the first time update, while the
  // others last as long as the controller.
  engine::Subscription dateTimeSubscription_;
  std::optional<IIapStore::ListenerId> storeListener_;
  // Empty until a pass has been given a time, which also keeps a store start before that from
  // running one.
  std::optional<Corvath::Saves::UtcTime> lastNow_;
  // Set only while the closing delay runs, so the destructor knows whether there is a routine to
  // stop.
  std::optional<engine::RoutineHandle> finishing_;
  bool isInitialized_ = false;
  bool passRunning_ = false;
  bool itemsListened_ = false;
  // Set while a tracker made for a queued bundle checks at once: an end then queues the next only once.
  bool queuingAfterCreationEnd_ = false;
};

}  // namespace Game::InAppPurchases
