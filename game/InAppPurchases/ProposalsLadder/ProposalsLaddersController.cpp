/*
 * Runs the timed cycle of an offer ladder: an active period, a rest, then a new activation with
 * the progress cleared. The start goes from the home signal through the waits for the purchases
 * record and the bundles to a first attempt; level starts, ended bundle offers and the end of a
 * rest bring later ones. An attempt derives the phase from the saved activation time and the
 * clock, so a timer is just a wake-up and can be rebuilt after a restart. Changes are made in
 * place in the saver's record and need a save. Window requests run beside this cycle.
 */
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersController.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "game/Ads/AdBreakWindow.h"
#include "game/Challenges/Views/ChallengeCompletedWindow.h"
#include "game/InAppPurchases/Bundles/Views/BundleViews.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/ShapesGame/Tutorials/ShapesHintTutorialView.h"
#include "game/Shared/IIapOfferWindow.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsFeedbackWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Support/MordaneSupportWindow.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/GiftBox/GiftBoxWindow.h"
#include "game/Shared/Views/Windows/LevelCompletedWindow.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/Shared/Views/Windows/PauseWindow.h"
#include "game/Shop/Views/ReceivedShopItemPreviewWindow.h"
#include "game/Shop/Views/ShopWindow.h"
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"

namespace Game::InAppPurchases {
namespace {

// Turns the hours of the show rules into the seconds the timers wait for: 1.5 hours become 5400
// seconds.
constexpr double LadderSecondsPerHour = 60.0 * 60.0;
constexpr float LadderWindowDelaySeconds = 0.2f;
constexpr float LadderAfterBundleEndedSeconds = 5.0f;

// The fold tries the casts from left to right and stops at the first match. A dynamic_cast also
// matches derived classes, so naming a base type covers the windows built on it, and a null window
// matches nothing.
template <class... Windows>
bool IsLadderBlockingWindow(Corvath::Ui::Window* window) {
  return ((dynamic_cast<Windows*>(window) != nullptr) || ...);
}

// Tutorials hold the ladder back, except the two that point at a booster button and wait for the player.
bool IsLadderBlockingTutorial(Corvath::Ui::Window* window) {
  return dynamic_cast<TutorialView*>(window) != nullptr &&
         !IsLadderBlockingWindow<AdditionalFlaskTutorialView, Shapes::ShapesHintTutorialView>(window);
}

std::string LadderBool(bool value) { return value ? "True" : "False"; }

}  // namespace

void IProposalsLaddersController::CustomLog(const std::string& message) {
  engine::Log::Info("[ProposalsLaddersController] " + message);
}

// The braces fill ProposalsLadderServices in the order its fields are declared, so a service added
// to the struct has to be added at the same place here.
ProposalsLaddersController::ProposalsLaddersController(
    std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<GameParametersSaver> parameters,
    std::shared_ptr<IBundleOffersState> bundles, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
    std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<InAppPurchasesSaver> saver,
    std::shared_ptr<IapConfigs> configs, std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IIapStore> store,
    std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler, std::shared_ptr<Corvath::Saves::IUtcClock> clock,
    std::vector<std::shared_ptr<IRouletteWindowState>> roulette,
    std::vector<std::shared_ptr<IProposalsLadderWindowOpener>> windowOpener)
    : services_{std::move(signals),     std::move(parameters), std::move(bundles), std::move(routines),
                std::move(windows),     std::move(saver),      std::move(configs), std::move(levels),
                std::move(store),       std::move(adDisabler), std::move(clock),   std::move(roulette),
                std::move(windowOpener)} {}

// The flag goes false before the routines are stopped. The coroutines hold their own copy of it,
// so one that is still resumed ends at its check without touching the destroyed object.
ProposalsLaddersController::~ProposalsLaddersController() {
  *alive_ = false;
  StopDurationTimer();
  StopCooldownTimer();
  for (const engine::RoutineHandle& wait : waits_) services_.routines->StopRoutine(wait);
}

// Subscribes and nothing more: the record, the bundles and the configuration are first read after
// InitializeHome has arrived.
void ProposalsLaddersController::Initialize() {
  initializeHome_ = services_.signals->Subscribe<Flow::InitializeHome>([this] { OnInitializeHome(); });
}

// Start, once per process: the window requests and the completion are followed whatever the ladder's state;
// the first activation attempt waits for the purchases record and the bundles.
void ProposalsLaddersController::OnInitializeHome() {
  // Drops the subscription whose handler is running; started_ also keeps a second call from
  // subscribing twice to the window requests and the completion.
  initializeHome_.Reset();
  if (started_) return;
  started_ = true;
  engine::SignalBus& signals = *services_.signals;
  subscriptions_.push_back(signals.Subscribe<ShowProposalLadderWindow>([this] { OnShowProposalsLadderWindow(); }));
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderCompleted>([this] { OnProposalsLadderCompleted(); }));
  // The record and the bundles are awaited one after the other. Each step asks IsInitialized
  // first, since the signal may already have been fired by then.
  if (!services_.saver->IsInitialized()) {
    saverWait_ = signals.Subscribe<IapSaverInitialized>([this] { OnIapSaverInitialized(); });
    return;
  }
  OnIapSaverInitialized();
}

void ProposalsLaddersController::OnIapSaverInitialized() {
  saverWait_.Reset();
  if (!services_.bundles->IsInitialized()) {
    bundlesWait_ = services_.signals->Subscribe<IapBundlesInitialized>([this] { InitializeInner(); });
    return;
  }
  InitializeInner();
}

// Reached with the record and the bundles ready. A disabled or completed ladder returns before the
// two subscriptions below, so level starts and ended bundles then cause no attempts, while window
// requests stay subscribed.
void ProposalsLaddersController::InitializeInner() {
  saverWait_.Reset();
  bundlesWait_.Reset();
  if (!MasterConfig().IsEnabled) {
    CustomLog("Is not enabled.");
    return;
  }
  if (IsCompleted()) {
    CustomLog("Ladder purchased.");
    return;
  }
  levelStarted_ = services_.signals->Subscribe<LevelStarted>([this] { OnLevelStarted(); });
  bundleOfferEnded_ = services_.signals->Subscribe<BundleOfferEnded>([this] { OnBundleOfferEnded(); });
  // The first attempt also picks up an active period or a rest left by an earlier run, from the
  // saved activation time.
  TryActivateProposalsLadder(false);
}

void ProposalsLaddersController::OnLevelStarted() {
  CustomLog("OnLevelStarted");
  TryActivateProposalsLadder(false);
}

void ProposalsLaddersController::OnBundleOfferEnded() {
  CustomLog("BundleOfferEnded");
  waits_.push_back(services_.routines->StartRoutine(AfterBundleOfferEnded()));
}

// The conditions are read after the wait and not when the signal came, so a bundle that starts
// within those five seconds is seen by MayActivateNow.
engine::Routine ProposalsLaddersController::AfterBundleOfferEnded() {
  const std::shared_ptr<bool> alive = alive_;
  co_yield engine::WaitForSecondsRealtime{LadderAfterBundleEndedSeconds};
  if (!*alive) co_return;
  TryActivateProposalsLadder(false);
}

// Finds the current phase and starts what it lacks. With 24 active hours and 48 hours of rest, at
// hour 10 a missing duration timer is started, at hour 30 the rest begins, and from hour 72 on a
// new activation may come if MayActivateNow agrees. Pass true when the rest is known to be over;
// with false, a running rest timer ends the call.
void ProposalsLaddersController::TryActivateProposalsLadder(bool resetCooldownRoutine) {
  // Asked first because GetIsProposalsLadderActive goes by time alone and would let a completed
  // ladder get a new timer.
  if (IsCompleted()) {
    StopDurationTimer();
    StopCooldownTimer();
    return;
  }
  if (resetCooldownRoutine) {
    StopCooldownTimer();
  } else if (cooldownRoutine_) {
    return;
  }
  LogActivationConditions();
  const bool active = GetIsProposalsLadderActive();
  // The level limit holds back the rest and new activations, but not an active ladder, which gets
  // its timer back at any level.
  if (!active && IsMinLevelsPassed()) {
    if (!IsCooldownPassed()) {
      if (cooldownRoutine_) return;
      // Noticed at start-up: what this activation collected is reported before its progress is wiped.
      const std::int32_t collected = CollectedProposalsCount();
      ResetProposals();
      StartCooldownRoutine(collected);
    } else if (MayActivateNow()) {
      ActivateProposalsLadder();
    }
    return;
  }
  // A running timer is left alone, so repeated level starts do not stop and restart it.
  if (active && !durationRoutine_) StartDurationCooldown();
}

// Writes a snapshot of the conditions and decides nothing. An open blocking window shows up here
// but does not hold back the activation; it matters when the ladder window is requested.
// IsCooldownPassed may log a line of its own before this one.
void ProposalsLaddersController::LogActivationConditions() {
  const std::int32_t noAdsOfferCount = services_.parameters->Save().NoAdsOfferCount;
  const bool bundleActive = services_.bundles->IsAnyBundleRunning();
  std::ostringstream line;
  line << "TryShowProposalsLadder No ads offer show count = " << noAdsOfferCount
       << ", isNoAdsOfferShowCountPassed = " << LadderBool(noAdsOfferCount > 0)
       << ", is master bundle active = " << LadderBool(bundleActive)
       << ", isMasterBundleNotActiveStatePassed = " << LadderBool(!bundleActive)
       << ", has any blocking window opened = " << LadderBool(HasAnyBlockingWindowsOpened())
       << ", is cooldown passed = " << LadderBool(IsCooldownPassed())
       << ",is min levels passed = " << LadderBool(IsMinLevelsPassed());
  CustomLog(line.str());
}

// The store must be up; a player without ads needs nothing more, the others no running bundle, a bundle
// started at least once and the remove-ads offer shown at least once.
bool ProposalsLaddersController::MayActivateNow() {
  if (!services_.store->IsInitialized()) return false;
  if (services_.adDisabler->ShouldDisableAds()) return true;
  const auto& bundles = services_.saver->SaveData().BundlesSaves;
  const bool bundleStartedBefore =
      std::any_of(bundles.begin(), bundles.end(), [](const BundleProductSave& b) { return b.BundleStartCount > 0; });
  return !services_.bundles->IsAnyBundleRunning() && bundleStartedBefore &&
         services_.parameters->Save().NoAdsOfferCount >= 1;
}

// The limit is inclusive: with MinLevels 10 the ladder may start at level 10.
bool ProposalsLaddersController::IsMinLevelsPassed() const {
  return services_.levels->CurrentLevelNumber() >= MasterConfig().ShowRules.MinLevels;
}

// The rest is measured from the activation, not from the end of the active time: 24 active hours
// plus 48 of rest end at hour 72, that hour included. Without an activation time there is nothing
// to wait out, which lets the first activation through.
bool ProposalsLaddersController::IsCooldownPassed() {
  const std::optional<double> hours = HoursSinceActivation();
  if (!hours) {
    CustomLog("No deactivation time provided. Cooldown is considered as passed.");
    return true;
  }
  const LadderProposalShowRules& rules = MasterConfig().ShowRules;
  const float restEnds = rules.DurationHours + rules.CooldownHours;
  return *hours >= restEnds;
}

// Changes the record in place and saves it at the end. The proposals are matched to the
// configuration before they are reset, and the activation time is written before
// StartDurationCooldown and the signal, because the timer's length and the time stamp are both
// derived from it.
void ProposalsLaddersController::ActivateProposalsLadder() {
  Game::InAppPurchases::ProposalsLadderSave& ladder = ProposalsLadderSave();
  RebuildWhenProposalsChanged(ladder);
  ResetProposals();
  ladder.IsFreshActivation = true;
  // Arms the deactivation signal for this activation; StartCooldownRoutine fires it and clears the
  // flag.
  ladder.IsFreshDeactivation = true;
  ladder.IsWindowShown = false;
  ladder.LastActivationDateTime = FormatInvariantDateTime(Now());
  StartDurationCooldown();
  ladder.IsFreshActivation = false;
  services_.signals->Fire(ProposalsLadderActivated{LadderStartTimeStamp()});
  services_.saver->Save();
}

// A configuration that lists other proposals than the saved ladder starts the ladder over from it.
void ProposalsLaddersController::RebuildWhenProposalsChanged(Game::InAppPurchases::ProposalsLadderSave& ladder) {
  const std::vector<LadderProposal>& proposals = MasterConfig().Proposals;
  // The four-iterator form compares the lengths too, so an added, removed or moved proposal counts
  // as a change, as does a saved one without an id. Saved "a", "b" match configured "A", "B", but
  // "b", "a" do not. A new ProposalsLadderId over the same proposals rebuilds nothing.
  const bool same =
      std::equal(proposals.begin(), proposals.end(), ladder.LadderProposals.begin(), ladder.LadderProposals.end(),
                 [](const LadderProposal& config, const LadderProposalSave& saved) {
                   return saved.ProposalId && engine::EqualsIgnoringCase(config.ProposalId, *saved.ProposalId);
                 });
  if (same) return;
  CustomLog("Configured proposals differ from the saved ones. Rebuilding the saved ladder.");
  ladder.ProposalsLadderId = MasterConfig().ProposalsLadderId;
  ladder.LadderProposals = SavedProposalsOf(MasterConfig());
}

// Keeps the order of the configuration, since RebuildWhenProposalsChanged compares by position.
std::vector<LadderProposalSave> ProposalsLaddersController::SavedProposalsOf(const ProposalsLadderConfig& config) {
  std::vector<LadderProposalSave> saved;
  saved.reserve(config.Proposals.size());
  for (const LadderProposal& proposal : config.Proposals) saved.push_back({proposal.ProposalId, 0, false});
  return saved;
}

// Waits for what is left of the active time and not for all of it: after a restart at hour 10 of
// 24, the timer gets 14 hours, or 50400 seconds. Right after an activation that is close to the
// full duration.
void ProposalsLaddersController::StartDurationCooldown() {
  const float maxHours = MasterConfig().ShowRules.DurationHours;
  float remaining = static_cast<float>(maxHours - HoursSinceActivation().value_or(0.0));
  if (remaining <= 0) remaining = maxHours;
  std::ostringstream line;
  line << "Starting duration: maxDurationHours = " << maxHours << ", curr duration hours = " << remaining;
  CustomLog(line.str());
  // The old timer is stopped before its handle is overwritten, because afterwards nothing could
  // stop it and two would run.
  StopDurationTimer();
  durationRoutine_ =
      services_.routines->StartRoutine(TimerRoutine(remaining * static_cast<float>(LadderSecondsPerHour), false));
}

// Starts the rest or resumes it after a restart. The count comes from the caller, because
// TryActivateProposalsLadder has already cleared the progress by now.
void ProposalsLaddersController::StartCooldownRoutine(std::int32_t collectedProposals) {
  StopDurationTimer();
  const LadderProposalShowRules& rules = MasterConfig().ShowRules;
  // The part of the rest already used up: at hour 30, with 24 active hours, it is 6, which leaves
  // 42 of 48.
  const double restedHours = HoursSinceActivation().value_or(0.0) - rules.DurationHours;
  float remaining = static_cast<float>(rules.CooldownHours - restedHours);
  std::ostringstream line;
  line << "Starting cooldown: maxCooldownHours = " << rules.CooldownHours << ", curr cooldown hours = " << remaining;
  CustomLog(line.str());
  Game::InAppPurchases::ProposalsLadderSave& ladder = ProposalsLadderSave();
  // The saved flag limits the signal to one per activation: a rest resumed after a restart gets
  // its timer again but is not reported again.
  if (ladder.IsFreshDeactivation) {
    ladder.IsFreshDeactivation = false;
    services_.signals->Fire(ProposalsLadderDeactivated{collectedProposals, LadderStartTimeStamp(), NowTimeStamp()});
  }
  services_.saver->Save();
  if (IsCooldownPassed()) {
    // The rest ended while the process was suspended: the next activation may come now.
    CustomLog("Cooldown is already over. Trying to activate.");
    // This does not lead back here for the same activation: with the rest over, the attempt either
    // activates the ladder or ends.
    TryActivateProposalsLadder(true);
    return;
  }
  if (remaining <= 0) remaining = rules.CooldownHours;
  cooldownRoutine_ =
      services_.routines->StartRoutine(TimerRoutine(remaining * static_cast<float>(LadderSecondsPerHour), true));
}

// Serves both timers; cooldown selects what follows the wait. The flag is copied before the wait,
// so it can still be read if the controller is gone afterwards.
engine::Routine ProposalsLaddersController::TimerRoutine(float seconds, bool cooldown) {
  const std::shared_ptr<bool> alive = alive_;
  co_yield engine::WaitForSecondsRealtime{seconds};
  if (!*alive) co_return;
  if (cooldown) {
    // Cleared first because the handle names this very routine: otherwise StopCooldownTimer,
    // called by the next attempt, would try to stop the routine it runs in.
    cooldownRoutine_.reset();
    TryActivateProposalsLadder(true);
  } else {
    durationRoutine_.reset();
    // A completed ladder gets no rest. The progress is counted but not cleared here; the next
    // activation does that at the latest.
    if (!IsCompleted()) StartCooldownRoutine(CollectedProposalsCount());
  }
}

// Changes the record in memory; both callers go on to a save.
void ProposalsLaddersController::ResetProposals() {
  for (LadderProposalSave& proposal : ProposalsLadderSave().LadderProposals) {
    proposal.PaymentAmount = 0;
    proposal.IsGivenToPlayer = false;
  }
}

// Does nothing without a timer, so callers need not ask. The handle is cleared along with the
// stop, because its presence is what marks a running timer.
void ProposalsLaddersController::StopDurationTimer() {
  if (!durationRoutine_) return;
  services_.routines->StopRoutine(*durationRoutine_);
  durationRoutine_.reset();
}

void ProposalsLaddersController::StopCooldownTimer() {
  if (!cooldownRoutine_) return;
  services_.routines->StopRoutine(*cooldownRoutine_);
  cooldownRoutine_.reset();
}

// Ends the attempts made on level starts and ended bundles, while window requests stay subscribed.
// A wait already begun after an ended bundle can still reach TryActivateProposalsLadder, which
// returns early for a completed ladder.
void ProposalsLaddersController::OnProposalsLadderCompleted() {
  StopDurationTimer();
  levelStarted_.Reset();
  bundleOfferEnded_.Reset();
}

void ProposalsLaddersController::OnShowProposalsLadderWindow() {
  const bool blocked = HasAnyBlockingWindowsOpened();
  CustomLog("OnShowProposalsLadderWindow: HasAnyBlockingWindowsOpened = " + LadderBool(blocked));
  // A blocked request is dropped and not queued, so the window needs a new request later.
  if (blocked) return;
  waits_.push_back(services_.routines->StartRoutine(CreateProposalsLadderWindow()));
}

engine::Routine ProposalsLaddersController::CreateProposalsLadderWindow() {
  const std::shared_ptr<bool> alive = alive_;
  co_yield engine::WaitForSecondsRealtime{LadderWindowDelaySeconds};
  if (!*alive) co_return;
  // The opener is an optional binding held in a vector, and the first entry is the one used.
  if (services_.windowOpener.empty()) {
    CustomLog("No ladder window to open.");
    co_return;
  }
  IProposalsLadderWindowOpener& opener = *services_.windowOpener.front();
  // An open window is brought forward instead of creating a second one, and
  // ProposalsLadderWindowOpened is then not fired.
  if (opener.BringOpenWindowToFront()) {
    CustomLog("ProposalsLadderWindow is in hierarchy. Setting as last sibling.");
    co_return;
  }
  CustomLog("ProposalsLadderWindow creating.");
  opener.CreateWindow(MasterConfig());
  services_.signals->Fire(ProposalsLadderWindowOpened{LadderStartTimeStamp()});
}

// The roulette is asked through its own interface, apart from the window list. With none bound
// that check is false and the list decides.
bool ProposalsLaddersController::HasAnyBlockingWindowsOpened() {
  if (IsRouletteOpen()) return true;
  const std::vector<Corvath::Ui::Window*> windows = services_.windows->CurrentWindows();
  return std::any_of(windows.begin(), windows.end(), IsBlockingWindow);
}

bool ProposalsLaddersController::IsBlockingWindow(Corvath::Ui::Window* window) {
  return IsLadderBlockingTutorial(window) ||
         IsLadderBlockingWindow<Shop::ShopWindow, IIapOfferWindow, MordaneRateUsWindow, MordaneSupportWindow,
                                RateUsFeedbackWindow, PauseWindow, GiftBoxWindow, LevelCompletedWindow,
                                LevelFailedWindow, Ads::AdBreakWindow, ChallengeCompletedWindow,
                                BundleClaimRewardWindow, Shop::ReceivedShopItemPreviewWindow>(window);
}

bool ProposalsLaddersController::IsRouletteOpen() const {
  return std::any_of(services_.roulette.begin(), services_.roulette.end(),
                     [](const auto& roulette) { return roulette->IsRouletteWindowOpen(); });
}

// Reads the record without making it: a ladder never saved was never activated.
bool ProposalsLaddersController::IsProposalsLadderActive() const {
  const auto& record = services_.saver->SaveData().ProposalsLaddersSave;
  if (!record || record->ProposalsLadders.empty()) return false;
  const Game::InAppPurchases::ProposalsLadderSave& ladder = record->ProposalsLadders.front();
  const auto activation = ladder.GetActivationDateTime();
  if (!activation) return false;
  const double hours = std::chrono::duration<double, std::ratio<3600>>(Now() - *activation).count();
  // Unlike GetIsProposalsLadderActive, this also rules out a completed ladder. The bound is
  // exclusive: at exactly DurationHours the ladder is over.
  return hours < MasterConfig().ShowRules.DurationHours && !ladder.IsProposalsLadderCompleted();
}

// Goes by time alone, so a ladder completed early still counts as active here. Looking up the
// activation time may create and save the record.
bool ProposalsLaddersController::GetIsProposalsLadderActive() {
  const std::optional<Corvath::Saves::UtcTime> activation = ActivationTime();
  if (!activation) {
    CustomLog("No activation time provided. Ladder is not active.");
    return false;
  }
  // Has a value, because the same saved time was found just above.
  const double hours = *HoursSinceActivation();
  const float duration = MasterConfig().ShowRules.DurationHours;
  std::ostringstream line;
  line << "Current time = " << FormatInvariantDateTime(Now())
       << ", activation time = " << FormatInvariantDateTime(*activation) << ", hours passed = " << hours
       << ", duration hours = " << duration;
  CustomLog(line.str());
  return hours < duration;
}

// Builds the ladder from the configuration on first use and saves it, so even a question such as
// IsCompleted can write. The reference points into the saver's data: changes through it need a
// Save to be kept, and it must not be held across a replacement of the record.
Game::InAppPurchases::ProposalsLadderSave& ProposalsLaddersController::ProposalsLadderSave() {
  auto& record = services_.saver->SaveData().ProposalsLaddersSave;
  if (!record || record->ProposalsLadders.empty()) {
    Game::InAppPurchases::ProposalsLadderSave ladder;
    ladder.ProposalsLadderId = MasterConfig().ProposalsLadderId;
    ladder.LadderProposals = SavedProposalsOf(MasterConfig());
    ladder.LastActivationDateTime = "";
    record = ProposalsLaddersSave{{std::move(ladder)}};
    services_.saver->Save();
  }
  return record->ProposalsLadders.front();
}

const ProposalsLadderConfig& ProposalsLaddersController::MasterConfig() const {
  return services_.configs->ProposalsLaddersConfig.MasterProposalLadderConfig;
}

// Writes on the first call after an activation; later calls return early and spare the save.
void ProposalsLaddersController::SetWindowShown() {
  Game::InAppPurchases::ProposalsLadderSave& ladder = ProposalsLadderSave();
  if (ladder.IsWindowShown) return;
  ladder.IsWindowShown = true;
  services_.saver->Save();
}

// Marks the activation in the signals; 0 stands for a ladder without an activation time.
std::int64_t ProposalsLaddersController::LadderStartTimeStamp() {
  const std::optional<Corvath::Saves::UtcTime> activation = ActivationTime();
  return activation ? UnixSeconds(*activation) : 0;
}

std::int64_t ProposalsLaddersController::NowTimeStamp() const { return UnixSeconds(Now()); }

// Goes negative once the active time is over: at hour 25 of 24 the result is -3600. No value means
// no activation time, which is not the same as zero seconds left.
std::optional<double> ProposalsLaddersController::ActiveSecondsLeft() {
  const std::optional<double> hours = HoursSinceActivation();
  if (!hours) return std::nullopt;
  return (MasterConfig().ShowRules.DurationHours - *hours) * LadderSecondsPerHour;
}

std::int32_t ProposalsLaddersController::CollectedProposalsCount() {
  const auto& proposals = ProposalsLadderSave().LadderProposals;
  return static_cast<std::int32_t>(
      std::count_if(proposals.begin(), proposals.end(), [](const LadderProposalSave& p) { return p.IsGivenToPlayer; }));
}

std::optional<Corvath::Saves::UtcTime> ProposalsLaddersController::ActivationTime() {
  return ProposalsLadderSave().GetActivationDateTime();
}

// The ratio makes one unit an hour and double keeps the fraction, so 90 minutes give 1.5.
std::optional<double> ProposalsLaddersController::HoursSinceActivation() {
  const std::optional<Corvath::Saves::UtcTime> activation = ActivationTime();
  if (!activation) return std::nullopt;
  return std::chrono::duration<double, std::ratio<3600>>(Now() - *activation).count();
}

Corvath::Saves::UtcTime ProposalsLaddersController::Now() const { return services_.clock->UtcNow(); }

// Rounds towards the past: 12.9 seconds become 12, and -0.5 becomes -1 where a duration_cast would
// give 0.
std::int64_t ProposalsLaddersController::UnixSeconds(Corvath::Saves::UtcTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

bool ProposalsLaddersController::IsCompleted() { return ProposalsLadderSave().IsProposalsLadderCompleted(); }

}  // namespace Game::InAppPurchases
