#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace VelloricGames::Input {

// The play input's actions, described by a JSON text the program holds: the map "Gameplay" with the
// actions "PointerMove", "Tap" and "Hold", and the control schemes "Touchscreen" and "Keyboard&mouse".
// Made on the engine's input with the bindings of one scheme; the engine's pointer is a touch (the window
// build's mouse acts as one), so the touch scheme is the usual one.
class InputActions {
 public:
  static constexpr std::string_view kTouchscreen = "Touchscreen";
  static constexpr std::string_view kKeyboardAndMouse = "Keyboard&mouse";

  // Throws std::out_of_range when the text lacks the map, an action, a binding for the scheme or the scheme.
  explicit InputActions(engine::Input& input, std::string_view scheme = kTouchscreen,
                        std::string_view json = DefaultJson());

  static std::string_view DefaultJson();

  engine::InputActionMap& Gameplay() const { return *gameplay_; }
  engine::InputAction& PointerMove() const { return *pointerMove_; }
  engine::InputAction& Tap() const { return *tap_; }
  engine::InputAction& Hold() const { return *hold_; }

  void Enable() { gameplay_->Enable(); }
  void Disable() { gameplay_->Disable(); }

 private:
  engine::InputActionMap* gameplay_;
  engine::InputAction* pointerMove_;
  engine::InputAction* tap_;
  engine::InputAction* hold_;
};

}  // namespace VelloricGames::Input
