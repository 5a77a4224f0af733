#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "game/InAppPurchases/Bundles/IBundleOfferWindows.h"
#include "game/InAppPurchases/Bundles/IProposalsLadderActivity.h"
#include "game/InAppPurchases/InAppItems/IapBundleProduct.h"
#include "game/InAppPurchases/Bundles/IapBundleTimer.h"
#include "game/Shared/GameActionPointsController/GameActionPointsController.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game::InAppPurchases {

// What the show trackers read and whom they tell.
struct BundleTrackerServices {
  std::shared_ptr<GameActionPointsController> actionPoints;
  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<IBundleOfferWindows> windows;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler;
  std::shared_ptr<IChallengesLevelProvider> challenges;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack;
  std::shared_ptr<ILevelProvider> levels;
  std::shared_ptr<IProposalsLadderActivity> ladder;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines;
};

// Whether the game's counters meet a bundle's thresholds: absolute (first form) or since the last show
// (repeat form). A negative threshold is switched off and counts as met.
class BundleCounterCheck {
 public:
  // The counters at the last show; the session's count is the tracker's own.
  struct LastShow {
    std::int32_t interstitials = 0;
    std::int32_t levelsOverall = 0;
    std::int32_t levelsSort = 0;
    std::int32_t levelsMordane = 0;
    std::int32_t levelsTimeAttack = 0;
    std::int32_t levelsSession = 0;
    float playtimeHours = 0;
  };
  static bool Passes(const BundleShowCounters& counters, const GameActionPointsController& points,
                     const std::optional<LastShow>& since);
};

// Follows one bundle's moments of play: starts a queued bundle once its first-show counters pass, shows a
// running one again when its repeat counters pass, and opens its offer window on ShowBundleOffer.
class BundleShowTracker final : public std::enable_shared_from_this<BundleShowTracker> {
 public:
  using Handler = std::function<void(IapBundleProduct&)>;
  BundleShowTracker(std::shared_ptr<IapBundleProduct> product, BundleTrackerServices services);
  ~BundleShowTracker();
  BundleShowTracker(const BundleShowTracker&) = delete;
  BundleShowTracker& operator=(const BundleShowTracker&) = delete;

  // The controller listens first, then the tracker registers its moments (a check due at once runs here).
  void SetHandlers(Handler started, Handler ended);
  void Prepare();
  void Dispose();

  const std::string& TrackedId() const { return trackedId_; }
  const std::shared_ptr<IapBundleTimer>& Timer() const { return timer_; }
  void SetTimer(std::shared_ptr<IapBundleTimer> timer) { timer_ = std::move(timer); }

 private:
  using Action = void (BundleShowTracker::*)();
  struct Registration {
    ActionPointEvent* point;
    ActionPointEvent::Id id;
  };

  void Register(const ShowPoints& points, Action action, bool runGameStartNow);
  void Unregister();
  bool CheckCounters(const std::optional<BundleShowCounters>& counters, bool sinceLastShow);
  void FirstShowCheck();
  void RepeatShow();
  bool ShouldShowAfterStart() const;
  engine::Routine ShowAfterDelay();
  void StoreLastShow();
  void OnShowBundleOffer(const ShowBundleOffer& show);
  void Raise(const Handler& handler);

  std::shared_ptr<IapBundleProduct> product_;
  BundleTrackerServices services_;
  std::string trackedId_;
  std::shared_ptr<IapBundleTimer> timer_;
  Handler started_;
  Handler ended_;
  std::vector<Registration> registrations_;
  engine::Subscription showSubscription_;
  std::optional<engine::RoutineHandle> delayedShow_;
  std::int32_t sessionLevelsAtLastShow_ = 0;
  bool disposed_ = false;
};

}  // namespace Game::InAppPurchases
