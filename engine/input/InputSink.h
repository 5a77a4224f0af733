#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

// What the backends feed input through: the window's mouse acting as touch, the headless script's taps,
// drags, holds and keys. Positions are screen pixels, origin top-left. Key names are lowercase: letters,
// digits, "ctrl", "alt", "shift", "escape", "space", "return", "backspace", "delete", "tab", "left",
// "right", "up", "down", "home", "end". Main thread only, between frames.
class InputSink {
 public:
  virtual void PointerDown(Vector2 position) = 0;
  virtual void PointerMove(Vector2 position) = 0;
  virtual void PointerUp(Vector2 position) = 0;
  virtual void KeyDown(std::string_view key) = 0;
  virtual void KeyUp(std::string_view key) = 0;
  // Typed characters, UTF-8, for text fields.
  virtual void TextInput(std::string_view text) = 0;

 protected:
  ~InputSink() = default;
};

}  // namespace engine
