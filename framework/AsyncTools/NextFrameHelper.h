#pragma once

#include <functional>

namespace Corvath::Utils {

// Jobs for the next frame. They live in the engine's next-frame queue, which the frame loop drains once per
// frame: jobs of earlier frames in order, stopping at the first of the current frame; a failing job ends
// that frame's drain.
class NextFrameHelper {
 public:
  // Once per process, after the first scene has loaded; later calls do nothing. Needs a current runtime.
  static void Initialize();
  // Main thread: queues `action` tagged with the current frame.
  static void Enqueue(std::function<void()> action);
};

}  // namespace Corvath::Utils
