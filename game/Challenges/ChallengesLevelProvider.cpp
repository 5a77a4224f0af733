/*
 * Follows challenge play through signals and starts the level of each challenge. Initialize
 * listens for the switches in and out, and ChallengeStarting is heard only between them. Start
 * records the challenge, then fires the signals that prepare its level; the LevelStarting that
 * follows is answered with ChallengeStarted.
 */
#include "game/Challenges/ChallengesLevelProvider.h"

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void ChallengesLevelProvider::Initialize() {
  switchTo_ = signalBus_->Subscribe<SwitchToChallenges>([this] { SwitchTo(); });
  switchFrom_ = signalBus_->Subscribe<SwitchFromChallenges>([this] { SwitchFrom(); });
}

std::optional<ChallengeLevelInfo> ChallengesLevelProvider::CurrentChallenge() const {
  if (!current_) return std::nullopt;
  return current_->Info();
}

void ChallengesLevelProvider::SwitchTo() {
  if (active_) return;
  active_ = true;
  starting_ = signalBus_->Subscribe<ChallengeStarting>(
      [this](const ChallengeStarting& signal) { Start(signal.ChallengeConfig); });
}

void ChallengesLevelProvider::SwitchFrom() {
  active_ = false;
  // Only the subscription ends; current_ and lastLevelNumber_ keep the last challenge.
  starting_.Reset();
}

void ChallengesLevelProvider::Start(const std::shared_ptr<ChallengeConfig>& config) {
  if (!config) return;
  current_ = config;
  lastLevelNumber_ = config->LevelNumber;
  // Subscribed before StartLevel, which may fire LevelStarting itself; a later subscription would
  // miss it.
  levelStarting_ = signalBus_->Subscribe<LevelStarting>([this] { OnLevelStarting(); });
  switch (config->Mode) {
    case GameMode::Mordane:
      StartLevel<Flow::SwitchToMordane>(scenes_->IsMordane());
      break;
    case GameMode::Sort:
      StartLevel<Flow::SwitchToSort>(scenes_->IsSort());
      break;
    default:
      break;
  }
}

// In the mode's scene the level starts at once; otherwise the mode switch starts it once the scene is loaded.
template <class TSwitch>
void ChallengesLevelProvider::StartLevel(bool sceneActive) {
  if (sceneActive) {
    signalBus_->Fire<PrepareChallengeLevel>();
    signalBus_->Fire<LevelStarting>();
    return;
  }
  signalBus_->Fire<TSwitch>();
  signalBus_->Fire<PrepareChallengeLevel>();
}

void ChallengesLevelProvider::OnLevelStarting() {
  // One shot per Start: a further LevelStarting for the same challenge does not announce
  // ChallengeStarted again.
  levelStarting_.Reset();
  signalBus_->Fire<ChallengeStarted>();
}

}  // namespace Game
