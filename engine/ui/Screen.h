#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Rect.h"

namespace engine {

// The size of the screen the canvases cover, in pixels, and its safe area. The backend sets them (the
// window's drawable size, the headless --screen size); tests set them directly. Main thread only.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int Width();
  static int Height();
  static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  // Also resets the safe area to the whole screen.
  static void SetSize(int width, int height);

  // The safe area in pixels, measured from the bottom-left corner (the same way up as anchors).
  static Rect SafeArea();
  static void SetSafeArea(Rect area);

  // Back to 1080 x 1920 with a full safe area.
  static void Reset();

  using ListenerId = std::uint64_t;
  // Called after every change of size or safe area.
  static ListenerId AddChangedListener(std::function<void()> listener);
  static void RemoveChangedListener(ListenerId id);
};

}  // namespace engine
