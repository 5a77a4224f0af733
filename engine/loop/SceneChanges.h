#pragma once

namespace engine {

// The engine-wide note that something on screen changed since the last frame was shown: whoever changes
// what a frame shows outside the draw list's own contents (a rebuilt layout, input, a lost renderer, a
// resized window) marks it, and the presenter takes it. Main thread only.
class SceneChanges {
 public:
  static void Mark();
  // Whether a change was marked since the last call; clears the mark.
  static bool Take();
};

}  // namespace engine
