/*
 * Keeps the ladder's button window in step with the game's signals and opens the ladder window
 * itself when nothing stands in the way. After Initialize has subscribed, a signal either closes
 * the button windows, refreshes them at once, or starts a delayed routine that leads to
 * TryOpenLadder. Each kind of wait has its own slot in delayed_, shared by After, Delayed and the
 * destructor.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/OpenProposalsLadderButtonWindowLevelCreator.h"

#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderButtons.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

OpenProposalsLadderButtonWindowLevelCreator::OpenProposalsLadderButtonWindowLevelCreator(
    std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<OpenBundleButtonPlacementDetector> detector,
    std::shared_ptr<IProposalsLaddersController> controller, std::shared_ptr<ILadderButtonWindows> windows,
    std::shared_ptr<ProposalsLaddersSettings> settings, std::shared_ptr<Corvath::Utils::IRoutineProvider> routines)
    : signals_(std::move(signals)),
      detector_(std::move(detector)),
      controller_(std::move(controller)),
      windows_(std::move(windows)),
      settings_(std::move(settings)),
      routines_(std::move(routines)) {}

// The waiting routines use this object, and the shared routine provider can outlive it, so those
// still pending are stopped here.
OpenProposalsLadderButtonWindowLevelCreator::~OpenProposalsLadderButtonWindowLevelCreator() {
  for (auto& delayed : delayed_) {
    if (delayed) routines_->StopRoutine(*delayed);
  }
}

void OpenProposalsLadderButtonWindowLevelCreator::Initialize() {
  engine::SignalBus& signals = *signals_;
  subscriptions_.push_back(signals.Subscribe<LevelStarted>([this] { After(Then::TryOpenLadder); }));
  subscriptions_.push_back(signals.Subscribe<LevelRestarted>([this] { OnLevelRestarted(); }));
  subscriptions_.push_back(signals.Subscribe<SwitchingToHome>([this] { After(Then::TryOpenLadder); }));
  subscriptions_.push_back(signals.Subscribe<LevelCompleting>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<LevelCompleted>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<LevelFailing>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderActivated>([this] { After(Then::OnActivation); }));
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderCompleted>([this] { CloseWindow(); }));
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderDeactivated>([this] { CloseWindow(); }));
}

// A second wait of the same kind replaces the first.
void OpenProposalsLadderButtonWindowLevelCreator::After(Then then) {
  auto& delayed = delayed_[static_cast<std::size_t>(then)];
  if (delayed) routines_->StopRoutine(*delayed);
  delayed = routines_->StartRoutine(Delayed(then));
}

// The roulette window announces its closing before it has left the open windows, where the controller
// would still find it: the request waits for it to go.
engine::Routine OpenProposalsLadderButtonWindowLevelCreator::Delayed(Then then) {
  if (then == Then::AfterRoulette) {
    while (windows_->IsRouletteWindowOpen()) co_yield nullptr;
  } else {
    co_yield engine::WaitForSecondsRealtime{OpeningDelaySeconds};
  }
  // Cleared before the action runs, so neither a new After nor the destructor tries to stop a
  // routine whose wait is over.
  delayed_[static_cast<std::size_t>(then)].reset();
  if (then == Then::OnActivation) {
    OnProposalsLadderStarted();
  } else if (then == Then::TryOpenLadder) {
    TryOpenLadder();
  } else {
    CallShowProposalsLadderWindow();
  }
}

void OpenProposalsLadderButtonWindowLevelCreator::OnProposalsLadderStarted() {
  // An open level-end window wins over the level window beneath it, and the button goes away.
  if (!windows_->IsLevelOrHomeWindowOpen() || windows_->IsLevelEndWindowOpen()) return CloseWindow();
  TryOpenLadder();
}

void OpenProposalsLadderButtonWindowLevelCreator::OnLevelRestarted() {
  if (windows_->IsLevelOrHomeWindowOpen()) {
    CreateWindow();
  } else {
    CloseWindow();
  }
}

bool OpenProposalsLadderButtonWindowLevelCreator::CreateWindow() {
  if (!controller_->IsProposalsLadderActive()) {
    CloseWindow();
    return false;
  }
  const std::optional<ChosenPlacement> placement = detector_->GetPlacementOnLevel();
  // No place for the button still counts as success: the ladder is active, so TryOpenLadder may go
  // on to open its window.
  if (!placement) return true;
  const std::vector<ProposalsLadderButtonWindow*> open = windows_->ButtonWindows();
  // Reuses a button window that is already open, so repeated signals move and refresh it instead
  // of stacking another.
  ProposalsLadderButtonWindow& window = open.empty() ? windows_->CreateButtonWindow() : *open.front();
  window.UpdateButtonPos(placement->Position);
  window.Setup(settings_->LadderProposalButtonIcon);
  window.ShowButton();
  return true;
}

void OpenProposalsLadderButtonWindowLevelCreator::CloseWindow() {
  for (ProposalsLadderButtonWindow* window : windows_->ButtonWindows()) window->Close();
}

// The roulette is asked first: it holds the opening back until it has gone, when the other windows do not.
void OpenProposalsLadderButtonWindowLevelCreator::TryOpenLadder() {
  // CreateWindow comes first in the condition, so the button is refreshed even when the ladder
  // window has been shown before.
  if (!CreateWindow() || controller_->ProposalsLadderSave().IsWindowShown) return;
  if (windows_->IsRouletteWindowOpen()) {
    rouletteClosed_ = signals_->Subscribe<CloseRouletteWindow>([this] {
      rouletteClosed_.Reset();
      After(Then::AfterRoulette);
    });
    return;
  }
  // Another blocking window sets up no wait. The next level start, return home or activation tries
  // again.
  if (!controller_->HasAnyBlockingWindowsOpened()) CallShowProposalsLadderWindow();
}

void OpenProposalsLadderButtonWindowLevelCreator::CallShowProposalsLadderWindow() {
  rouletteClosed_.Reset();
  // Marked before the signal is fired, so its handlers find the window already recorded as shown.
  controller_->SetWindowShown();
  signals_->Fire<ShowProposalLadderWindow>();
}

}  // namespace Game::InAppPurchases
