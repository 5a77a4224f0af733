/*
 * Latches passed_ at the first GameVersionCheckPassed signal; nothing here clears it again.
 */
#include "game/Shared/LevelFlow/StartupGateStatus.h"

#include "framework/Game/Flow/VersionData/VersionDataTypes.h"

namespace Game {

void StartupGateStatus::Initialize() {
  subscription_ = signalBus_->Subscribe<Flow::GameVersionCheckPassed>([this] { passed_ = true; });
}

}  // namespace Game
