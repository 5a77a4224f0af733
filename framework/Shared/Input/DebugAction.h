#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/input/InputState.h"

namespace VelloricGames::Input {

// A keyboard or mouse combination bound to a callback, for desktop test runs.
class DebugAction {
 public:
  virtual ~DebugAction() = default;
  // Against this frame's keyboard and pointer.
  virtual bool IsTriggered(const engine::InputState& input) const = 0;
  virtual std::function<void()> Action() const = 0;
  // Overridden as `container.Inject(*this);` by actions with a `void Inject(...)` of their own.
  virtual void InjectMembers(engine::DiContainer& container) { (void)container; }
};

// Ctrl + Alt + Key: fires in the frame the key goes down, once per press.
class KeyboardAction : public DebugAction {
 public:
  virtual std::string Key() const = 0;
  bool IsTriggered(const engine::InputState& input) const override {
    return input.GetKey("alt") && input.GetKey("ctrl") && input.GetKeyDown(Key());
  }
};

// The primary press going down while every one of Keys is held (none by default).
class MouseClickAction : public DebugAction {
 public:
  virtual std::vector<std::string> Keys() const { return {}; }
  bool IsTriggered(const engine::InputState& input) const override {
    if (!input.PointerPressedThisFrame()) return false;
    for (const std::string& key : Keys()) {
      if (!input.GetKey(key)) return false;
    }
    return true;
  }
};

// The engine's primary pointer is the left mouse button, so the rule is the mouse click's.
class LeftMouseClickAction : public MouseClickAction {};

}  // namespace VelloricGames::Input
