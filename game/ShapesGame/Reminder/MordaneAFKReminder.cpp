/*
 * Sends a reminder after a spell without input while the shapes mode is on. The mode signals stay
 * hooked for the object's whole life; they hook and unhook the second set, made of level signals
 * and drags. Each trigger in that set either stops the reminder or restarts the one delayed call
 * that fires Remind.
 */
#include "game/ShapesGame/Reminder/MordaneAFKReminder.h"

#include <algorithm>

#include "engine/tweens/Tweens.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

MordaneAFKReminder::MordaneAFKReminder(std::shared_ptr<engine::SignalBus> signalBus,
                                       std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                                       std::vector<std::shared_ptr<IHintedFiguresState>> hints,
                                       std::shared_ptr<AFKReminderSettings> settings,
                                       std::shared_ptr<ILevelProvider> levels)
    : signalBus_(std::move(signalBus)),
      input_(std::move(input)),
      hints_(std::move(hints)),
      settings_(std::move(settings)),
      levels_(std::move(levels)) {}

MordaneAFKReminder::~MordaneAFKReminder() {
  Unsubscribe();
  // Unsubscribe leaves a running wait alone, so it is ended separately here.
  reminderTween_.Kill();
}

void MordaneAFKReminder::Initialize() {
  modeSwitches_.push_back(signalBus_->Subscribe<Flow::SwitchToMordane>([this] { Subscribe(); }));
  modeSwitches_.push_back(signalBus_->Subscribe<Flow::SwitchToSort>([this] { Unsubscribe(); }));
  modeSwitches_.push_back(signalBus_->Subscribe<Flow::SwitchToJigsawGallery>([this] { Unsubscribe(); }));
  modeSwitches_.push_back(signalBus_->Subscribe<SwitchingToHome>([this] { Unsubscribe(); }));
}

void MordaneAFKReminder::Subscribe() {
  // Entering the mode twice in a row would otherwise hook everything twice and lose the first drag
  // id.
  Unsubscribe();
  playing_.push_back(signalBus_->Subscribe<LevelCreated>([this] { TryStartReminderTimer(); }));
  playing_.push_back(signalBus_->Subscribe<RemindedButtonClicked>([this] { TryStartReminderTimer(); }));
  playing_.push_back(signalBus_->Subscribe<LevelCompleting>([this] { StopReminder(); }));
  dragStart_ = input_->OnDragStart().Add([this](const VelloricGames::Input::DragInfo&) { TryStartReminderTimer(); });
}

// A wait already under way is left to fire its one `Remind`.
void MordaneAFKReminder::Unsubscribe() {
  playing_.clear();
  // Clearing the list ends the signal subscriptions, but the drag handler captures this object and
  // has to be removed by its id.
  if (dragStart_) input_->OnDragStart().Remove(*dragStart_);
  dragStart_.reset();
}

bool MordaneAFKReminder::AnyUnhintedPieceOut() const {
  // Every source must report a piece out; a single false stops the reminder. An empty list gives
  // true.
  return std::ranges::all_of(hints_, [](const auto& hints) { return hints->NotHintedFiguresNotOnPositions(); });
}

void MordaneAFKReminder::TryStartReminderTimer() {
  if (levels_->IsTutorialLevel() || !AnyUnhintedPieceOut()) {
    StopReminder();
    return;
  }
  // Ends a reminder already on show before the new wait begins.
  signalBus_->Fire<StopRemind>();
  StartReminderTimer();
}

// On real time, so that a paused time scale does not hold the reminder back.
void MordaneAFKReminder::StartReminderTimer() {
  // Keeps at most one wait running. A drag 1.5 seconds into a 2 second delay starts the full 2
  // seconds again.
  reminderTween_.Kill();
  // The call holds its own reference to the bus and does not use this object.
  reminderTween_ = engine::Tweens::DelayedCall(
      settings_->MordaneDelay, [signalBus = signalBus_] { signalBus->Fire<Remind>(); }, true);
}

void MordaneAFKReminder::StopReminder() {
  reminderTween_.Kill();
  signalBus_->Fire<StopRemind>();
}

}  // namespace Game::Shapes
