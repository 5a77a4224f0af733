/*
 * Picks one bundle per category at start-up, then carries each run from start to end. The home
 * signal leads to the pass once the items are ready and the global time is known. The pass resumes
 * a saved run that is still within its limits, or queues a bundle whose tracker starts it later.
 * Starts and ends come back through handlers set on trackers, timers and products. Ending a run
 * normally queues the next bundle of the same category, so a category keeps rotating.
 */
#include "game/InAppPurchases/Bundles/IapBundlesController.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/Shared/GlobalDateTime/GlobalDateTimeUpdated.h"
#include "game/Shared/Notifications/NotificationSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {
namespace {

constexpr float BundlesInitializedDelaySeconds = 1.0f;

// Takes a copy, so the caller's order is left alone. The lowest Priority number comes first, and
// equal priorities keep the order they came in.
std::vector<std::shared_ptr<IapBundleProduct>> ByPriority(std::vector<std::shared_ptr<IapBundleProduct>> products) {
  std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
    return a->BundleConfig().Priority < b->BundleConfig().Priority;
  });
  return products;
}

}  // namespace

IapBundlesController::IapBundlesController(std::shared_ptr<IapItemsProvider> items,
                                           std::shared_ptr<IGlobalDateTimeProvider> dateTime,
                                           std::shared_ptr<IIapStore> store,
                                           std::shared_ptr<BundleShowTrackerFactory> trackers,
                                           std::shared_ptr<BundleNotifications> notifications)
    : items_(std::move(items)),
      dateTime_(std::move(dateTime)),
      store_(std::move(store)),
      trackers_(std::move(trackers)),
      notifications_(std::move(notifications)) {}

// The handlers and the finishing routine capture this controller. Trackers and timers are shared
// and may outlive it, so they are disposed here and not just released.
IapBundlesController::~IapBundlesController() {
  for (const auto& tracker : showTrackers_) tracker->Dispose();
  for (const auto& timer : bundleTimers_) timer->Dispose();
  if (finishing_) Services().routines->StopRoutine(*finishing_);
}

void IapBundlesController::Initialize() {
  engine::SignalBus& signals = Signals();
  subscriptions_.push_back(signals.Subscribe<NotificationsInitialized>([this](const NotificationsInitialized& done) {
    notifications_->Allow(done.LastNotificationId, startedBundles_);
  }));
  subscriptions_.push_back(signals.Subscribe<LevelStarted>([this] { OnLevelStarted(); }));
  subscriptions_.push_back(
      signals.Subscribe<ProductPurchased>([this](const ProductPurchased& bought) { OnProductPurchased(bought); }));
  subscriptions_.push_back(signals.Subscribe<Flow::InitializeHome>([this] { OnInitializeHome(); }));
  subscriptions_.push_back(signals.Subscribe<IapStoreInitComplete>([this](const IapStoreInitComplete& done) {
    // A late store start only repeats the pass's first step.
    if (done.IsSuccessful && lastNow_ && isInitialized_) Run(*lastNow_);
  }));
}

void IapBundlesController::OnInitializeHome() {
  if (items_->IsInitialized()) {
    TryInitialize();
  } else if (!itemsListened_) {
    // The home signal can come again before the items are ready; the flag keeps the pass from
    // being hooked up twice.
    itemsListened_ = true;
    items_->AddInitializedListener([this] { TryInitialize(); });
  }
}

void IapBundlesController::TryInitialize() {
  if (const auto now = dateTime_->TryGetCurrentGlobalDateTime()) {
    Run(*now);
    return;
  }
  // One pending subscription is enough, however often this is called while the time is unknown.
  if (dateTimeSubscription_.IsActive()) return;
  dateTimeSubscription_ = Signals().Subscribe<GlobalDateTimeUpdated>([this](const GlobalDateTimeUpdated& updated) {
    const auto now = updated.CurrentDateTime;
    // Dropped before the pass, so later time updates do not start it again.
    dateTimeSubscription_.Reset();
    Run(now);
  });
}

void IapBundlesController::Run(Corvath::Saves::UtcTime now) {
  lastNow_ = now;
  // Without ads to remove, or after a finished pass, no bundle is touched; listeners just get the
  // initialized signal again.
  if (Services().adDisabler->ShouldDisableAds() || isInitialized_) {
    MarkInitialized();
    return;
  }
  // A second pass while the first waits to finish is ignored.
  if (passRunning_) return;
  // Covers the second until MarkInitialized; from then on isInitialized_ takes the early exit
  // above.
  passRunning_ = true;
  const auto categories = GroupByCategory();
  if (!categories.empty()) {
    for (const auto& tracker : showTrackers_) tracker->Dispose();
    for (const auto& timer : bundleTimers_) timer->Dispose();
    showTrackers_.clear();
    bundleTimers_.clear();
  }
  Products queued;
  for (const Products& category : categories) {
    auto chosen = Choose(category, now);
    if (chosen && chosen->IsStarted()) {
      // Resume has already saved the end of a run that is over, so choosing again works from the
      // updated save and can move on to another bundle.
      if (Resume(chosen, now)) continue;
      chosen = Choose(category, now);
    }
    if (chosen && !chosen->IsStarted()) queued.push_back(chosen);
  }
  // Trackers for new bundles are made only after every category is decided: Prepare may check at
  // once and start a bundle, which changes saves and lists.
  for (const auto& bundle : queued) Queue(bundle);
  finishing_ = Services().routines->StartRoutine(FinishAfterDelay());
}

engine::Routine IapBundlesController::FinishAfterDelay() {
  co_yield engine::WaitForSecondsRealtime{BundlesInitializedDelaySeconds};
  // Cleared first, so the destructor does not try to stop a routine that is finishing by itself.
  finishing_.reset();
  MarkInitialized();
}

void IapBundlesController::MarkInitialized() {
  isInitialized_ = true;
  Signals().Fire<IapBundlesInitialized>();
}

// The two vectors run in parallel: the name at an index belongs to the group at that index.
// Categories A, B, A give the groups {first, third} and {second}. A group is created with its
// first bundle and so is never empty, which EndBundle relies on when it reads front().
std::vector<IapBundlesController::Products> IapBundlesController::GroupByCategory() const {
  std::vector<Products> groups;
  std::vector<std::string> names;
  for (const auto& product : items_->IapProducts()) {
    auto bundle = std::dynamic_pointer_cast<IapBundleProduct>(product);
    if (!bundle || bundle->OfferConfig() == nullptr) continue;
    const std::string& category = bundle->BundleConfig().Category;
    const auto found = std::find(names.begin(), names.end(), category);
    if (found == names.end()) {
      names.push_back(category);
      groups.push_back({bundle});
    } else {
      groups[static_cast<std::size_t>(found - names.begin())].push_back(bundle);
    }
  }
  return groups;
}

// Takes the started bundle with the lowest Priority number. If the config has made it unavailable,
// its run is ended in the save and the category counts as having none running.
std::shared_ptr<IapBundleProduct> IapBundlesController::RunningBundle(const Products& category,
                                                                      Corvath::Saves::UtcTime now) {
  const Products ordered = ByPriority(category);
  const auto found = std::find_if(ordered.begin(), ordered.end(), [](const auto& p) { return p->IsStarted(); });
  if (found == ordered.end()) {
    engine::Log::Info("[Iap bundles] No running bundles ");
    return nullptr;
  }
  if ((*found)->BundleConfig().IsAvailable) return *found;
  SaveEnd(**found, now);
  return nullptr;
}

// Last means last in priority order; end dates are not compared. With priorities 1, 2 and 3, of
// which 1 and 2 have ended, the result is 2.
std::shared_ptr<IapBundleProduct> IapBundlesController::LastEnded(const Products& category) {
  const Products ordered = ByPriority(category);
  const auto found = std::find_if(ordered.rbegin(), ordered.rend(), [](const auto& p) { return p->IsEnded(); });
  return found == ordered.rend() ? nullptr : *found;
}

// Walks the candidates in priority order, starting after the last ended one and wrapping round.
// With candidates 1, 2, 3, an ended 2 gives 3 and an ended 3 gives 1. A last ended bundle that may
// not restart is no candidate, so the search begins again at the front. A lone restartable bundle
// follows itself.
std::shared_ptr<IapBundleProduct> IapBundlesController::ChooseNext(const Products& category,
                                                                   const std::shared_ptr<IapBundleProduct>& lastEnded) {
  Products candidates;
  for (const auto& product : ByPriority(category)) {
    // A bundle with any recorded start is out for good unless its offer allows a restart.
    const bool neverSaved = product->Save().StartDateTime.value_or("").empty() && product->Save().BundleStartCount == 0;
    if (product->BundleConfig().IsAvailable && (neverSaved || product->OfferConfig()->AllowRestart)) {
      candidates.push_back(product);
    }
  }
  if (candidates.empty()) return nullptr;
  if (!lastEnded) return candidates.front();
  const auto found = std::find(candidates.begin(), candidates.end(), lastEnded);
  if (found == candidates.end() || found + 1 == candidates.end()) return candidates.front();
  return *(found + 1);
}

std::shared_ptr<IapBundleProduct> IapBundlesController::Choose(const Products& category, Corvath::Saves::UtcTime now) {
  // Must come before LastEnded, because it may save an end that LastEnded then has to see.
  if (auto running = RunningBundle(category, now)) return running;
  return ChooseNext(category, LastEnded(category));
}

// Checks the time, level and show limits of a saved run; a limit of zero or less is switched off.
// The first limit reached saves the end and returns false, before any tracker or timer exists.
bool IapBundlesController::Resume(const std::shared_ptr<IapBundleProduct>& bundle, Corvath::Saves::UtcTime now) {
  const IapBundleOfferConfig& offer = *bundle->OfferConfig();
  const BundleProductSave& save = bundle->Save();
  float hoursLeft = 0;
  if (offer.BundleOfferDurationHours > 0) {
    hoursLeft = bundle->GetHoursLeft(now);
    std::ostringstream line;
    line << "[Iap bundles] hoursLeft = " << hoursLeft << " bundle = " << bundle->Id()
         << " bundleLimit = " << offer.BundleOfferDurationHours;
    engine::Log::Info(line.str());
    // The bound is the smallest positive float, so in effect zero or less hours left ends the run.
    if (hoursLeft <= std::numeric_limits<float>::denorm_min()) {
      SaveEnd(*bundle, now);
      return false;
    }
  }
  // Counts levels passed since the run started: with a limit of 10 and a start at 40, the run is
  // over at 50.
  if (offer.BundleOfferLevelsDuration > 0 &&
      Services().actionPoints->GetOverallPassedLevels() - save.LastStartLevelsOverallCounter >=
          offer.BundleOfferLevelsDuration) {
    SaveEnd(*bundle, now);
    return false;
  }
  if (offer.BundleOfferShowCountDuration > 0 && save.BundleOfferShowCount >= offer.BundleOfferShowCountDuration) {
    SaveEnd(*bundle, now);
    notifications_->Cancel(*bundle);
    return false;
  }
  auto tracker = trackers_->Create(bundle);
  // No started handler: the run is already under way, and OnBundleStarted would reset its counters
  // and count another start.
  tracker->SetHandlers(nullptr, [this](IapBundleProduct& ended) { EndBundle(ended); });
  bundle->SetPurchasedHandler([this](IapBundleProduct& bought) { EndBundle(bought); });
  if (offer.BundleOfferDurationHours > 0) {
    auto timer = AddTimer(bundle);
    // Only the rest of the saved run is counted down, so 1.5 hours left become 5400 seconds.
    timer->StartTimer(hoursLeft * 3600.0f);
    tracker->SetTimer(timer);
  }
  // Both lists are filled before Prepare, which may check at once; EndBundle finds what it has to
  // drop in them.
  showTrackers_.push_back(tracker);
  startedBundles_.push_back(bundle);
  tracker->Prepare();
  notifications_->SetUp(startedBundles_);
  return true;
}

// The timer is registered but not started. Resume starts it right away, while a queued bundle's
// timer waits for OnBundleStarted.
std::shared_ptr<IapBundleTimer> IapBundlesController::AddTimer(const std::shared_ptr<IapBundleProduct>& bundle) {
  auto timer = std::make_shared<IapBundleTimer>(bundle, Services().routines);
  timer->SetEndedHandler([this](IapBundleProduct& ended) { EndBundle(ended); });
  bundleTimers_.push_back(timer);
  return timer;
}

void IapBundlesController::Queue(const std::shared_ptr<IapBundleProduct>& bundle) {
  auto tracker = trackers_->Create(bundle);
  // The tracker holds the timer from the outset, though the offer's hours begin to count only with
  // the first show.
  if (bundle->OfferConfig()->BundleOfferDurationHours > 0) tracker->SetTimer(AddTimer(bundle));
  tracker->SetHandlers([this](IapBundleProduct& started) { OnBundleStarted(started); },
                       [this](IapBundleProduct& ended) { EndBundle(ended); });
  bundle->SetPurchasedHandler([this](IapBundleProduct& bought) { EndBundle(bought); });
  // Listed before Prepare, because a start raised from there makes OnBundleStarted look the
  // tracker up.
  showTrackers_.push_back(tracker);
  tracker->Prepare();
}

void IapBundlesController::OnBundleStarted(IapBundleProduct& bundle) {
  const auto shared = Shared(bundle);
  const auto tracker = std::find_if(showTrackers_.begin(), showTrackers_.end(), [&](const auto& t) {
    return engine::EqualsIgnoringCase(t->TrackedId(), bundle.Id());
  });
  // From now on the tracker reports only the end, so the bookkeeping below runs once per queued
  // bundle.
  if (tracker != showTrackers_.end()) {
    (*tracker)->SetHandlers(nullptr, [this](IapBundleProduct& ended) { EndBundle(ended); });
  }
  startedBundles_.push_back(shared);
  const GameActionPointsController& points = *Services().actionPoints;
  BundleProductSave& save = bundle.Save();
  save.ProductId = bundle.Id();
  save.EndDateTime = "";
  // This is the baseline for the level limit in Resume. The LastShow values below treat the start
  // as a show, so the repeat counters measure from this moment.
  save.LastStartLevelsOverallCounter = points.GetOverallPassedLevels();
  save.BundleOfferShowCount = 0;
  save.LastShowInterstitialCounter = points.GetViewedInterstitialsCount();
  save.LastShowLevelsOverallCounter = save.LastStartLevelsOverallCounter;
  save.LastShowPlaytimeOverallHours = points.GetPassedTimeInGameHours();
  save.LastShowLevelsSortCounter = points.GetOverallSortPassedLevels();
  save.LastShowLevelsMordaneCounter = points.GetOverallMordanePassedLevels();
  save.LastShowLevelsTimeAttackCounter = points.GetOverallTimeAttackPassedLevels();
  // From here on ChooseNext passes this bundle over unless its offer allows a restart.
  ++save.BundleStartCount;
  save.StartDateTime = FormatInvariantDateTime(Now());
  bundle.Saver().Save();
  // An untimed bundle has no timer. The hours are cut to whole seconds, so 0.5 gives 1800.
  if (const auto timer = TimerOf(bundle.Id())) {
    timer->StartTimer(static_cast<float>(IapBundleTimer::ConvertHoursToSeconds(bundle.OfferConfig()->BundleOfferDurationHours)));
  }
  Signals().Fire(BundleOfferStarted{bundle.Id()});
  notifications_->SetUp(startedBundles_);
}

// Common end of a run, reached by expiry, by the tracker, by buying the bundle and by buying ad
// removal. It first takes the bundle out of all lists, then announces the end, then queues a
// successor.
void IapBundlesController::EndBundle(IapBundleProduct& ended) {
  const auto bundle = Shared(ended);
  // A product the items provider does not list has no owner to share, and nothing is done for it.
  if (!bundle) return;
  const auto timer = std::find_if(bundleTimers_.begin(), bundleTimers_.end(),
                                  [&](const auto& t) { return t->TrackedId() == bundle->Id(); });
  if (timer != bundleTimers_.end()) {
    // Keeps the timer alive until it is disposed, since the list may hold the last reference.
    const auto kept = *timer;
    bundleTimers_.erase(timer);
    kept->Dispose();
  }
  const auto tracker = std::find_if(showTrackers_.begin(), showTrackers_.end(),
                                    [&](const auto& t) { return t->TrackedId() == bundle->Id(); });
  if (tracker != showTrackers_.end()) {
    // Held for the same reason as the timer above.
    const auto kept = *tracker;
    showTrackers_.erase(tracker);
    kept->Dispose();
  }
  bundle->SetPurchasedHandler(nullptr);
  SaveEnd(*bundle, Now());
  startedBundles_.erase(std::remove(startedBundles_.begin(), startedBundles_.end(), bundle), startedBundles_.end());
  notifications_->Cancel(*bundle);
  Signals().Fire(BundleOfferEnded{bundle->Id()});
  // An end decided while a bundle queued by an end checks at its creation queues nothing more, and a player
  // without ads is offered no further bundle.
  if (queuingAfterCreationEnd_ || Services().adDisabler->ShouldDisableAds()) return;
  for (const Products& category : GroupByCategory()) {
    if (category.front()->BundleConfig().Category != bundle->BundleConfig().Category) continue;
    // The ended bundle itself is the point to continue from, not the result of LastEnded: ending 1
    // moves on to 2 even if 3 has ended earlier, provided all three are candidates.
    if (auto next = ChooseNext(category, bundle)) {
      queuingAfterCreationEnd_ = true;
      Queue(next);
      queuingAfterCreationEnd_ = false;
    }
  }
}

void IapBundlesController::SaveEnd(IapBundleProduct& bundle, Corvath::Saves::UtcTime now) {
  bundle.Save().EndDateTime = FormatInvariantDateTime(now);
  bundle.Saver().Save();
}

// Falls back to the time of the last pass when the global time is unknown, and to a default value
// before any pass.
Corvath::Saves::UtcTime IapBundlesController::Now() const {
  if (const auto now = dateTime_->TryGetCurrentGlobalDateTime()) return *now;
  return lastNow_.value_or(Corvath::Saves::UtcTime{});
}

// Handlers pass a plain reference; this finds the owning pointer by address. The static cast holds
// because the matched object is that very bundle.
std::shared_ptr<IapBundleProduct> IapBundlesController::Shared(IapBundleProduct& bundle) const {
  for (const auto& product : items_->IapProducts()) {
    if (product.get() == &bundle) return std::static_pointer_cast<IapBundleProduct>(product);
  }
  return nullptr;
}

std::shared_ptr<IapBundleTimer> IapBundlesController::TimerOf(const std::string& bundleId) const {
  const auto found = std::find_if(bundleTimers_.begin(), bundleTimers_.end(),
                                  [&](const auto& t) { return engine::EqualsIgnoringCase(t->TrackedId(), bundleId); });
  return found == bundleTimers_.end() ? nullptr : *found;
}

void IapBundlesController::OnProductPurchased(const ProductPurchased& bought) {
  // A substring match, so longer ids containing the name also open the claim window, which is
  // given the product registered as "master_bundle".
  if (bought.ProductId.find("master_bundle") != std::string::npos) {
    if (const auto master = std::dynamic_pointer_cast<IapBundleProduct>(items_->GetIapProduct("master_bundle"))) {
      Services().windows->OpenClaimWindow(*master);
    }
  }
  const auto product = items_->GetIapProduct(bought.ProductId);
  if (bought.ProductId.find("no_ads") != std::string::npos || (product && product->RemovesAds())) {
    // A copy, because EndBundle erases from startedBundles_ during the loop.
    const Products running = startedBundles_;
    for (const auto& bundle : running) EndBundle(*bundle);
  }
}

void IapBundlesController::OnLevelStarted() {
  // Queued bundles do not count here: the no-ads offer is held back only by a run that has
  // started.
  if (startedBundles_.empty()) Signals().Fire<TryShowNoAdsOffer>();
}

}  // namespace Game::InAppPurchases
