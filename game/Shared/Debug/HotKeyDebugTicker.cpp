/*
 * Passes the current input state to the hot keys each tick, or does nothing without input.
 */
#include "game/Shared/Debug/HotKeyDebugTicker.h"

#include "engine/input/Input.h"

namespace Game::Debug {

void HotKeyDebugTicker::Tick() {
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input != nullptr) hotKeyDebug_->UpdateActions(input->State());
}

}  // namespace Game::Debug
