/*
 * Queues input as it arrives and turns the queue into one frame's view. The sink methods only
 * append; BeginFrame swaps the queues out, replays them in order over the held state and rebuilds
 * the per-frame answers, which the getters then read.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/Text.h"

namespace engine {

void InputState::PointerDown(Vector2 position) { pendingPointer_.push_back({PointerEvent::Kind::Down, position}); }
void InputState::PointerMove(Vector2 position) { pendingPointer_.push_back({PointerEvent::Kind::Move, position}); }
void InputState::PointerUp(Vector2 position) { pendingPointer_.push_back({PointerEvent::Kind::Up, position}); }
void InputState::KeyDown(std::string_view key) { pendingKeys_.push_back({NormalizeKey(key), true}); }
void InputState::KeyUp(std::string_view key) { pendingKeys_.push_back({NormalizeKey(key), false}); }
void InputState::TextInput(std::string_view text) { pendingText_.append(text); }

void InputState::BeginFrame() {
  frameEvents_ = std::exchange(pendingPointer_, {});
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  for (const PointerEvent& event : frameEvents_) {
    position_ = event.position;
    if (event.kind == PointerEvent::Kind::Down) {
      held_ = true;
      // A release later in the same frame does not clear this, so a quick tap shows as both
      // pressed and released.
      pressedThisFrame_ = true;
    } else if (event.kind == PointerEvent::Kind::Up && held_) {
      held_ = false;
      releasedThisFrame_ = true;
    }
  }

  keysDown_.clear();
  keysUp_.clear();
  for (KeyEvent& event : std::exchange(pendingKeys_, {})) {
    if (event.down) {
      // insert reports false for a key already held, so repeated downs do not count as new
      // presses.
      if (keysHeld_.insert(event.key).second) keysDown_.insert(event.key);
    } else if (keysHeld_.erase(event.key) > 0) {
      // A release of a key that was not held is dropped.
      keysUp_.insert(std::move(event.key));
    }
  }
  frameText_ = std::exchange(pendingText_, {});
}

bool InputState::GetKey(std::string_view key) const {
  const std::string name = NormalizeKey(key);
  // A key pressed and released within the frame has already left keysHeld_, so keysUp_ is asked as
  // well.
  return keysHeld_.contains(name) || keysUp_.contains(name);
}

bool InputState::GetKeyDown(std::string_view key) const { return keysDown_.contains(NormalizeKey(key)); }
bool InputState::GetKeyUp(std::string_view key) const { return keysUp_.contains(NormalizeKey(key)); }

std::string InputState::NormalizeKey(std::string_view key) {
  // Lowercased before the alias lookup, so "Control" becomes "control" and then "ctrl". Left and
  // right variants end up as one key.
  std::string name = ToLowerAscii(std::string(key));
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kAliases{{
      {"enter", "return"}, {"esc", "escape"}, {"control", "ctrl"}, {"lctrl", "ctrl"}, {"rctrl", "ctrl"},
      {"lshift", "shift"}, {"rshift", "shift"}, {"lalt", "alt"}, {"ralt", "alt"},
  }};
  for (const auto& [alias, canonical] : kAliases) {
    if (name == alias) return std::string(canonical);
  }
  return name;
}

}  // namespace engine
