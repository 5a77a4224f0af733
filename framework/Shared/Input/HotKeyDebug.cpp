/*
 * Keeps debug actions in registration order and, on each UpdateActions call, invokes the callback
 * of those the input state triggers.
 */
#include "framework/Shared/Input/HotKeyDebug.h"

namespace VelloricGames::Input {

void HotKeyDebug::RegisterAction(std::shared_ptr<DebugAction> action) {
  // Injection comes first because the move on the next line empties `action`.
  action->InjectMembers(container_);
  actions_.push_back(std::move(action));
}

void HotKeyDebug::UpdateActions(const engine::InputState& input) const {
  for (const auto& action : actions_) {
    if (action->IsTriggered(input)) action->Action()();
  }
}

}  // namespace VelloricGames::Input
