/*
 * Declares the controller that times the offer ladder, together with the set of services it works
 * on. Other code asks for the state through the public methods, while signals and timers drive the
 * private ones after Initialize has been called. What must outlive the process, such as the
 * activation time and the progress, sits in the saver's record; the fields here hold the running
 * timers, waits and subscriptions. Some of the non-const queries create that record when it is
 * missing, which is why they are not const.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdDisabler.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/objects/Routine.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/saves/SaveTime.h"
#include "game/InAppPurchases/ProposalsLadder/BundleOffersState.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLadderWindowOpener.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/Configs/IapConfigs/IapConfigs.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IRouletteWindowState.h"

namespace Game::InAppPurchases {

// What the ladder controller reads and asks. The roulette's state and the window opener may be unbound.
struct ProposalsLadderServices {
  std::shared_ptr<engine::SignalBus> signals;
  std::shared_ptr<GameParametersSaver> parameters;
  std::shared_ptr<IBundleOffersState> bundles;
  std::shared_ptr<Corvath::Utils::IRoutineProvider> routines;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows;
  std::shared_ptr<InAppPurchasesSaver> saver;
  std::shared_ptr<IapConfigs> configs;
  std::shared_ptr<ILevelProvider> levels;
  std::shared_ptr<IIapStore> store;
  std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler;
  std::shared_ptr<Corvath::Saves::IUtcClock> clock;
  // An empty vector stands for an unbound service: without a roulette nothing blocks on its
  // account, and without an opener a request ends in a log line.
  std::vector<std::shared_ptr<IRouletteWindowState>> roulette;
  std::vector<std::shared_ptr<IProposalsLadderWindowOpener>> windowOpener;
};

// Decides when the offer ladder is active: DurationHours from each activation, then CooldownHours of rest,
// then the next activation from the first proposal, until every proposal was collected once. Runs on the
// device's UTC clock; its timers count unscaled real seconds. Opens the ladder window on request.
class ProposalsLaddersController final : public IProposalsLaddersController, public engine::IInitializable {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<GameParametersSaver>,
                          std::shared_ptr<IBundleOffersState>, std::shared_ptr<Corvath::Utils::IRoutineProvider>,
                          std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<InAppPurchasesSaver>,
                          std::shared_ptr<IapConfigs>, std::shared_ptr<ILevelProvider>, std::shared_ptr<IIapStore>,
                          std::shared_ptr<Corvath::Ads::IAdDisabler>, std::shared_ptr<Corvath::Saves::IUtcClock>,
                          std::vector<std::shared_ptr<IRouletteWindowState>>,
                          std::vector<std::shared_ptr<IProposalsLadderWindowOpener>>>;
  // Inject above repeats these parameter types in the same order, so a new service has to be added
  // to both.
  ProposalsLaddersController(
      std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<GameParametersSaver> parameters,
      std::shared_ptr<IBundleOffersState> bundles, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines,
      std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<InAppPurchasesSaver> saver,
      std::shared_ptr<IapConfigs> configs, std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IIapStore> store,
      std::shared_ptr<Corvath::Ads::IAdDisabler> adDisabler, std::shared_ptr<Corvath::Saves::IUtcClock> clock,
      std::vector<std::shared_ptr<IRouletteWindowState>> roulette,
      std::vector<std::shared_ptr<IProposalsLadderWindowOpener>> windowOpener);
  ~ProposalsLaddersController() override;
  // A copy would hold the same routine handles and the same alive_ flag, and its destructor would
  // stop the timers of the first object.
  ProposalsLaddersController(const ProposalsLaddersController&) = delete;
  ProposalsLaddersController& operator=(const ProposalsLaddersController&) = delete;

  void Initialize() override;

  // Leaves the record untouched and logs nothing, so it suits frequent questions;
  // GetIsProposalsLadderActive may create the record and ignores completion.
  bool IsProposalsLadderActive() const override;
  bool GetIsProposalsLadderActive() override;
  bool HasAnyBlockingWindowsOpened() override;
  Game::InAppPurchases::ProposalsLadderSave& ProposalsLadderSave() override;
  const ProposalsLadderConfig& MasterConfig() const override;
  void SetWindowShown() override;
  std::int64_t LadderStartTimeStamp() override;
  std::int64_t NowTimeStamp() const override;
  std::optional<double> ActiveSecondsLeft() override;
  std::int32_t CollectedProposalsCount() override;

  // For tests and the debug tools: whether each timer runs now.
  bool IsDurationTimerRunning() const { return durationRoutine_.has_value(); }
  bool IsCooldownTimerRunning() const { return cooldownRoutine_.has_value(); }
  // A window over which the ladder does not open: tutorials but the two booster ones, the shop, the offers,
  // rating and support, pause, gift boxes, level ends, ad breaks and the reward windows.
  static bool IsBlockingWindow(Corvath::Ui::Window* window);

 private:
  void OnInitializeHome();
  void OnIapSaverInitialized();
  void InitializeInner();
  void OnLevelStarted();
  void OnBundleOfferEnded();
  void OnShowProposalsLadderWindow();
  void OnProposalsLadderCompleted();

  void TryActivateProposalsLadder(bool resetCooldownRoutine);
  void LogActivationConditions();
  bool MayActivateNow();
  bool IsMinLevelsPassed() const;
  bool IsCooldownPassed();
  void ActivateProposalsLadder();
  void StartDurationCooldown();
  void StartCooldownRoutine(std::int32_t collectedProposals);
  void RebuildWhenProposalsChanged(Game::InAppPurchases::ProposalsLadderSave& ladder);
  static std::vector<LadderProposalSave> SavedProposalsOf(const ProposalsLadderConfig& config);
  void ResetProposals();
  void StopDurationTimer();
  void StopCooldownTimer();

  std::optional<Corvath::Saves::UtcTime> ActivationTime();
  std::optional<double> HoursSinceActivation();
  Corvath::Saves::UtcTime Now() const;
  static std::int64_t UnixSeconds(Corvath::Saves::UtcTime time);
  bool IsCompleted();
  bool IsRouletteOpen() const;

  // These coroutines work on a plain this pointer. Each copies alive_ before its wait and checks
  // the copy before touching a member again; a new one has to do the same.
  engine::Routine TimerRoutine(float seconds, bool cooldown);
  engine::Routine AfterBundleOfferEnded();
  engine::Routine CreateProposalsLadderWindow();

  ProposalsLadderServices services_;
  // Window requests and the completion, followed from the start on. The triggers for new attempts
  // have fields of their own below, because the completion drops them.
  std::vector<engine::Subscription> subscriptions_;
  engine::Subscription initializeHome_;
  // Used when the purchases record is not ready at the start; the next field does the same for the
  // bundles.
  engine::Subscription saverWait_;
  engine::Subscription bundlesWait_;
  // Set in InitializeInner for a ladder that is enabled and not completed.
  engine::Subscription levelStarted_;
  engine::Subscription bundleOfferEnded_;
  // A value means the timer runs. It is cleared when the timer is stopped or has ended, and an
  // attempt starts a new one only if it is empty.
  std::optional<engine::RoutineHandle> durationRoutine_;
  // While this holds a value, attempts from level starts and ended bundles return without doing
  // anything.
  std::optional<engine::RoutineHandle> cooldownRoutine_;
  // Handles of the short waits, after an ended bundle and before the window opens, kept so that
  // the destructor can stop them.
  std::vector<engine::RoutineHandle> waits_;
  // Shared with the coroutines, so the flag outlives the controller for as long as one of them
  // holds its copy.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Lives in the object and not in the save, so each new run of the program goes through the start
  // again.
  bool started_ = false;
};

}  // namespace Game::InAppPurchases
