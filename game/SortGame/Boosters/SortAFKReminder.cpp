/*
 * Runs a single idle timer that fires Remind when the player has done nothing for SortDelay. Level
 * start, taps, a click on the reminded button and changes in bottle availability lead to TryStart,
 * which either begins the full wait again or stops it. The subscriptions live only while sort is
 * being played, as arranged by play_.
 */
#include "game/SortGame/Boosters/SortAFKReminder.h"

#include "engine/tweens/Tweens.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

SortAFKReminder::SortAFKReminder(std::shared_ptr<AFKReminderSettings> settings, std::shared_ptr<ILevelProvider> levels,
                                 std::shared_ptr<IAdditionalBottleSystem> bottles,
                                 std::shared_ptr<SortPourEvents> pours,
                                 std::shared_ptr<const IChallengesLevelProvider> challenges,
                                 std::shared_ptr<engine::SignalBus> signalBus)
    : settings_(std::move(settings)),
      levels_(std::move(levels)),
      bottles_(std::move(bottles)),
      pours_(std::move(pours)),
      challenges_(std::move(challenges)),
      signalBus_(std::move(signalBus)) {}

// The delayed call holds the bus and not this object, so without the kill it could still fire
// Remind after destruction.
SortAFKReminder::~SortAFKReminder() { timer_.Kill(); }

void SortAFKReminder::Initialize() {
  play_.Follow<Flow::SwitchToMordane, SwitchingToHome, Flow::SwitchToJigsawGallery, Flow::SwitchToDailyChallenges,
               Flow::BackToDailyChallenges>(
      *signalBus_, challenges_, false, [this](std::vector<engine::Subscription>& subscriptions) {
        subscriptions.push_back(signalBus_->Subscribe<LevelStarted>([this] { TryStart(); }));
        subscriptions.push_back(signalBus_->Subscribe<LevelCompleting>([this] { Stop(); }));
        subscriptions.push_back(signalBus_->Subscribe<RemindedButtonClicked>([this] { TryStart(); }));
        subscriptions.push_back(pours_->Subscribe<SortFieldTapped>([this] { TryStart(); }));
        // The new value is ignored because TryStart asks the bottle system again; losing the
        // ability therefore ends in Stop.
        subscriptions.push_back(bottles_->OnAbleToUseAdditionalBottleChanged([this](const auto&) { TryStart(); }));
      });
}

void SortAFKReminder::TryStart() {
  if (levels_->IsTutorialLevel() || !bottles_->AbleToUseAdditionalBottle()) {
    Stop();
    return;
  }
  // StopRemind ends a reminder already showing, and killing the old timer keeps two waits from
  // running at once.
  signalBus_->Fire<StopRemind>();
  timer_.Kill();
  timer_ = engine::Tweens::DelayedCall(
      settings_->SortDelay, [signalBus = signalBus_] { signalBus->Fire<Remind>(); }, true);
}

void SortAFKReminder::Stop() {
  timer_.Kill();
  signalBus_->Fire<StopRemind>();
}

}  // namespace Game
