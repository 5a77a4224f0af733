#include "game/Shared/Systems/ModeChecker.h"

#include "framework/Game/Flow/FlowSignals.h"

namespace Game {

void ModeChecker::Initialize() {
  gameSceneLoaded_ = signalBus_->Subscribe<Flow::GameSceneLoaded>([this] { OnGameSceneLoaded(); });
}

void ModeChecker::OnGameSceneLoaded() {
  if (FirstRun().Value()) FirstRun().SetValue(false);
  sounds_->PlayMusic();
}

// Made when first read, so the preference store of the run is in place.
Corvath::Utils::StoredPreference<bool>& ModeChecker::FirstRun() {
  if (!isFirstRun_) isFirstRun_.emplace("IsFirstRun", true);
  return *isFirstRun_;
}

}  // namespace Game
