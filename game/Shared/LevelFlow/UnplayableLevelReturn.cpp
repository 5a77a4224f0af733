/*
 * Turns LevelCannotBePlayed into a switch home, and the next HomeOpened into a pop-up. Both
 * handlers share returning_, which the first sets and the second clears, so an ordinary return
 * home shows no message.
 */
#include "game/Shared/LevelFlow/UnplayableLevelReturn.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void UnplayableLevelReturn::Initialize() {
  cannotBePlayed_ = signalBus_->Subscribe<LevelCannotBePlayed>([this](const LevelCannotBePlayed& signal) {
    engine::Log::Error("[LevelFlow] The level cannot be played, back to the home window: " + signal.Reason);
    // A further failure before the home window opens is logged but fires no second switch.
    if (std::exchange(returning_, true)) return;
    signalBus_->Fire<SwitchingToHomeInitial>();
  });
  homeOpened_ = signalBus_->Subscribe<Flow::HomeOpened>([this] {
    if (std::exchange(returning_, false)) builder_->ShowInfoPopUp(std::string(Message));
  });
}

}  // namespace Game
