#include "game/Shared/Statistics/PlayerStatistics.h"

#include "framework/Game/Flow/StartupSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void PlayerStatistics::Initialize() {
  initializeHome_ = signalBus_->Subscribe<Flow::InitializeHome>([this] { IncrementSessionsCount(); });
}

void PlayerStatistics::IncrementSessionsCount() {
  SetSessionsCount(SessionsCount() + 1);
  signalBus_->Fire(SessionCountIncremented{.SessionsCount = SessionsCount()});
}

// Made when first read, so the preference store of the run is in place.
Corvath::Utils::StoredPreference<std::int32_t>& PlayerStatistics::Stored() {
  if (!sessionsCount_) sessionsCount_.emplace("StoredSessionsCount", 0);
  return *sessionsCount_;
}

}  // namespace Game
