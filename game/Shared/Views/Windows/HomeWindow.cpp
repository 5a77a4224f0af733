#include "game/Shared/Views/Windows/HomeWindow.h"

#include "framework/Game/Flow/FlowSignals.h"

namespace Game {

void HomeWindow::UpdateView() { signalBus_->Fire<Flow::HomeOpened>(); }

}  // namespace Game
