#pragma once

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine::testing {

// A UI test scene with input installed and an event system; gestures run frames of the test engine.
class UiInput {
 public:
  explicit UiInput(UiTestScene& scene);

  EventSystem& Events() { return *events_; }
  InputSink& Sink() { return input_.Sink(); }

  // Press and release in one frame.
  void Tap(Vector2 at);
  // Press, move in `steps` frames to `to`, release.
  void Drag(Vector2 from, Vector2 to, int steps = 4);

 private:
  UiTestScene& scene_;
  Input input_;
  EventSystem* events_;
};

}  // namespace engine::testing
