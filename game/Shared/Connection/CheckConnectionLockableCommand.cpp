#include "game/Shared/Connection/CheckConnectionLockableCommand.h"

#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void CheckConnectionLockableCommand::Perform() {
  Lock();
  // Listening before the chain starts: with every check answering at once, the pass comes within the firing.
  passed_ = signalBus_->Subscribe<Flow::GameVersionCheckPassed>([this] {
    passed_.Reset();
    Unlock();
  });
  signalBus_->Fire<DisableButtons>();
  signalBus_->Fire<CheckConnection>();
}

}  // namespace Game
