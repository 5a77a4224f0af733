#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSink.h"

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vector2 position;
};

// The pointer and the keyboard as one frame sees them. Events arrive through the sink between frames and
// are taken all at once by BeginFrame, so every "this frame" answer stays the same for the whole frame and
// nothing is lost when several events come in one frame (a tap's press and release both count).
class InputState final : public InputSink {
 public:
  void PointerDown(Vector2 position) override;
  void PointerMove(Vector2 position) override;
  void PointerUp(Vector2 position) override;
  void KeyDown(std::string_view key) override;
  void KeyUp(std::string_view key) override;
  void TextInput(std::string_view text) override;

  void BeginFrame();

  Vector2 PointerPosition() const { return position_; }
  // The primary pointer (touch, left button) is down at the end of this frame's events.
  bool PointerHeld() const { return held_; }
  bool PointerPressedThisFrame() const { return pressedThisFrame_; }
  bool PointerReleasedThisFrame() const { return releasedThisFrame_; }
  // This frame's pointer events in the order they came.
  const std::vector<PointerEvent>& PointerEvents() const { return frameEvents_; }

  // Held at some point of this frame (so a key pressed and released within the frame counts).
  bool GetKey(std::string_view key) const;
  bool GetKeyDown(std::string_view key) const;
  bool GetKeyUp(std::string_view key) const;
  const std::string& TextThisFrame() const { return frameText_; }

  // Lowercase, with the usual aliases ("enter" is "return", "esc" is "escape", "control" is "ctrl").
  static std::string NormalizeKey(std::string_view key);

 private:
  struct KeyEvent {
    std::string key;
    bool down;
  };

  // Waiting for the next frame.
  std::vector<PointerEvent> pendingPointer_;
  std::vector<KeyEvent> pendingKeys_;
  std::string pendingText_;

  // This frame.
  std::vector<PointerEvent> frameEvents_;
  Vector2 position_;
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  std::set<std::string, std::less<>> keysHeld_;
  std::set<std::string, std::less<>> keysDown_;
  std::set<std::string, std::less<>> keysUp_;
  std::string frameText_;
};

}  // namespace engine
