/*
 * Decides when one bundle starts its run and when its offer window is shown. Prepare hooks the
 * configured action points: a bundle not yet started gets FirstShowCheck, a started one
 * RepeatShow. Both compare play counters with thresholds, and a pass can lead to ShowBundleOffer,
 * which this tracker also receives and answers by opening the window. A handler may dispose of the
 * tracker in the middle of a call, so the checks hold a shared reference and test disposed_
 * afterwards. The tracker must therefore be owned by a shared_ptr.
 */
#include "game/InAppPurchases/Bundles/BundleShowTracker.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {
namespace {

constexpr float BundleShowDelaySeconds = 0.5f;

bool IsNoAdsDiscountBundle(std::string_view id) {
  return engine::EqualsIgnoringCase(id, "no_ads_discount") || engine::EqualsIgnoringCase(id, "no_ads_discount_2");
}

// One threshold: switched off (negative) counts as met.
bool MeetsBundleThreshold(std::int32_t threshold, double counter, double atLastShow) {
  // With a threshold of 5 and 8 at the last show, a counter of 12 fails and 13 passes.
  return threshold < 0 || counter - atLastShow >= threshold;
}

}  // namespace

bool BundleCounterCheck::Passes(const BundleShowCounters& counters, const GameActionPointsController& points,
                                const std::optional<LastShow>& since) {
  const LastShow last = since.value_or(LastShow{});
  const std::array<bool, 7> tests{
      MeetsBundleThreshold(counters.InterstitialCounter, points.GetViewedInterstitialsCount(), last.interstitials),
      MeetsBundleThreshold(counters.LevelsOverallCounter, points.GetOverallPassedLevels(), last.levelsOverall),
      MeetsBundleThreshold(counters.LevelsSortCounter, points.GetOverallSortPassedLevels(), last.levelsSort),
      MeetsBundleThreshold(counters.LevelsMordaneCounter, points.GetOverallMordanePassedLevels(), last.levelsMordane),
      MeetsBundleThreshold(counters.LevelsTimeAttackCounter, points.GetOverallTimeAttackPassedLevels(),
                           last.levelsTimeAttack),
      MeetsBundleThreshold(counters.LevelsSessionCounter, points.GetSessionPassedOverallLevelsCount(),
                           last.levelsSession),
      MeetsBundleThreshold(counters.PlaytimeOverallHours, points.GetPassedTimeInGameHours(), last.playtimeHours)};
  const auto met = [](bool test) { return test; };
  // A type other than Or needs every threshold: with 3 interstitials and 10 levels set and the
  // rest negative, both must be reached.
  return counters.CountersInteractionType == CountersInteractionType::Or
             ? std::any_of(tests.begin(), tests.end(), met)
             : std::all_of(tests.begin(), tests.end(), met);
}

// The id is read from product_, as the parameter has been moved from.
BundleShowTracker::BundleShowTracker(std::shared_ptr<IapBundleProduct> product, BundleTrackerServices services)
    : product_(std::move(product)), services_(std::move(services)), trackedId_(product_->Id()) {
  // The callback holds a bare `this`, so Dispose has to reset the subscription before the tracker
  // is gone.
  showSubscription_ = services_.signals->Subscribe<ShowBundleOffer>(
      [this](const ShowBundleOffer& show) { OnShowBundleOffer(show); });
}

BundleShowTracker::~BundleShowTracker() { Dispose(); }

void BundleShowTracker::SetHandlers(Handler started, Handler ended) {
  started_ = std::move(started);
  ended_ = std::move(ended);
}

void BundleShowTracker::Prepare() {
  const IapBundleOfferConfig* offer = product_->OfferConfig();
  if (offer == nullptr || !offer->OfferStartSettings) return;
  const OfferStartSettings& start = *offer->OfferStartSettings;
  if (product_->IsStarted()) {
    // A started bundle does not run its check at once: its game start point waits for the next
    // home load.
    if (start.StartPointsNext) Register(*start.StartPointsNext, &BundleShowTracker::RepeatShow, false);
    return;
  }
  const auto& points = product_->Save().BundleStartCount > 0 ? start.StartPointsNext : start.StartPointsFirst;
  // With home already loaded, the game start check runs at once instead of waiting for that point.
  if (points) Register(*points, &BundleShowTracker::FirstShowCheck, services_.actionPoints->IsHomeLoaded());
}

void BundleShowTracker::Register(const ShowPoints& points, Action action, bool runGameStartNow) {
  GameActionPointsController& at = *services_.actionPoints;
  const auto add = [&](ActionPointEvent& point) {
    registrations_.push_back({&point, point.Add([this, action] { (this->*action)(); })});
  };
  if (points.LevelStart) add(at.ReachedLevelStartedPoint);
  if (points.LevelEnd) add(at.ReachedLevelEndedPoint);
  if (points.BeforeInterstitial) add(at.ReachedPreInterstitialPoint);
  if (points.AfterInterstitial) add(at.ReachedPostInterstitialPoint);
  // This comes after the other points are added: a passing FirstShowCheck calls Unregister, which
  // must find them in registrations_.
  if (points.GameStart && runGameStartNow) {
    (this->*action)();
  } else if (points.GameStart) {
    add(at.ReachedHomeLoadedPoint);
  }
}

void BundleShowTracker::Unregister() {
  for (const Registration& registration : registrations_) registration.point->Remove(registration.id);
  registrations_.clear();
}

void BundleShowTracker::Dispose() {
  if (disposed_) return;
  // Set first, so a second call, such as the destructor's after an explicit one, does nothing.
  disposed_ = true;
  started_ = nullptr;
  ended_ = nullptr;
  Unregister();
  showSubscription_.Reset();
  // A show still waiting belongs to a run that has ended: it is dropped.
  if (delayedShow_) services_.routines->StopRoutine(*delayedShow_);
  delayedShow_.reset();
}

void BundleShowTracker::Raise(const Handler& handler) {
  // The controller may dispose of this tracker from the handler.
  const auto keep = shared_from_this();
  const auto product = product_;
  // The handler is copied because Dispose, when called from inside it, empties started_ and ended_
  // and would destroy the function being run.
  if (const Handler call = handler) call(*product);
}

bool BundleShowTracker::CheckCounters(const std::optional<BundleShowCounters>& counters, bool sinceLastShow) {
  // Once ads are to be disabled, a bundle holding the ads item ends here instead of showing. The
  // ended handler may dispose of the tracker, so callers test disposed_ next.
  if (product_->HoldsAdsItem() && services_.adDisabler->ShouldDisableAds()) {
    Raise(ended_);
    return false;
  }
  if (!counters) return false;
  std::optional<BundleCounterCheck::LastShow> since;
  if (sinceLastShow) {
    const BundleProductSave& save = product_->Save();
    since = BundleCounterCheck::LastShow{save.LastShowInterstitialCounter,   save.LastShowLevelsOverallCounter,
                                         save.LastShowLevelsSortCounter,     save.LastShowLevelsMordaneCounter,
                                         save.LastShowLevelsTimeAttackCounter, sessionLevelsAtLastShow_,
                                         save.LastShowPlaytimeOverallHours};
  }
  return BundleCounterCheck::Passes(*counters, *services_.actionPoints, since);
}

void BundleShowTracker::FirstShowCheck() {
  if (disposed_ || services_.ladder->IsProposalsLadderActive()) return;
  const auto keep = shared_from_this();
  const OfferStartSettings& start = *product_->OfferConfig()->OfferStartSettings;
  const std::int32_t starts = product_->Save().BundleStartCount;
  // The start count picks the counters: 0 the first set, 1 the second, and from 2 on the repeat
  // set, measured since the last show.
  const bool passes = starts == 0   ? CheckCounters(start.BundleShowCountersFirst, false)
                      : starts == 1 ? CheckCounters(start.BundleShowCountersSecond, false)
                                    : CheckCounters(start.StartRepeatCounters, true);
  if (!passes || disposed_) return;
  // The hooks go before the handler runs, so they cannot start the same run again.
  Unregister();
  Raise(started_);
  if (disposed_ || !ShouldShowAfterStart()) return;
  delayedShow_ = services_.routines->StartRoutine(ShowAfterDelay());
}

bool BundleShowTracker::ShouldShowAfterStart() const {
  if (services_.challenges->Active()) {
    const auto challenge = services_.challenges->CurrentChallenge();
    // Level 1 shows no window in a time attack or outside challenges, while level 2 does; other
    // challenges show it at any level.
    if (!challenge || !challenge->IsTimeAttack) return true;
    return services_.timeAttack->CurrentLevel() > 1;
  }
  return services_.levels->CurrentLevelNumber() > 1;
}

engine::Routine BundleShowTracker::ShowAfterDelay() {
  // The tracker may die during the wait, so the coroutine holds it weakly and afterwards uses only
  // `self`, not `this`.
  const std::weak_ptr<BundleShowTracker> weak = weak_from_this();
  co_yield engine::WaitForSecondsRealtime{BundleShowDelaySeconds};
  const auto self = weak.lock();
  if (!self || self->disposed_) co_return;
  // Cleared before the signal, so that a Dispose during it does not try to stop the routine now
  // running.
  self->delayedShow_.reset();
  self->StoreLastShow();
  self->services_.signals->Fire(ShowBundleOffer{self->trackedId_});
}

void BundleShowTracker::RepeatShow() {
  if (disposed_) return;
  const auto keep = shared_from_this();
  const OfferStartSettings& start = *product_->OfferConfig()->OfferStartSettings;
  if (!CheckCounters(start.ShowRepeatCounters, true) || disposed_) return;
  // The baseline moves before the signal, so the next repeat check counts from here even if an
  // open window keeps this one from showing.
  StoreLastShow();
  services_.signals->Fire(ShowBundleOffer{trackedId_});
}

void BundleShowTracker::StoreLastShow() {
  const GameActionPointsController& points = *services_.actionPoints;
  BundleProductSave& save = product_->Save();
  save.LastShowInterstitialCounter = points.GetViewedInterstitialsCount();
  save.LastShowLevelsOverallCounter = points.GetOverallPassedLevels();
  save.LastShowLevelsSortCounter = points.GetOverallSortPassedLevels();
  save.LastShowLevelsMordaneCounter = points.GetOverallMordanePassedLevels();
  save.LastShowLevelsTimeAttackCounter = points.GetOverallTimeAttackPassedLevels();
  save.LastShowPlaytimeOverallHours = points.GetPassedTimeInGameHours();
  // The session count is kept in the tracker, not in the save, so it does not carry over to a new
  // tracker.
  sessionLevelsAtLastShow_ = points.GetSessionPassedOverallLevelsCount();
  product_->Saver().Save();
}

void BundleShowTracker::OnShowBundleOffer(const ShowBundleOffer& show) {
  if (disposed_ || IsNoAdsDiscountBundle(trackedId_) || !engine::EqualsIgnoringCase(show.IapBundleProduct, trackedId_)) {
    return;
  }
  // Returning ahead of the increment keeps a show that finds a window already open from using up
  // the limit.
  if (services_.windows->IsOfferWindowOpen()) return;
  // Each window shown counts towards the run's show limit, which ends the run at its next resume.
  BundleProductSave& save = product_->Save();
  ++save.BundleOfferShowCount;
  product_->Saver().Save();
  services_.windows->OpenOfferWindow(*product_, timer_);
}

}  // namespace Game::InAppPurchases
