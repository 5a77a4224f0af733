#pragma once

namespace engine {

class Component;
class RectTransform;

// Runs a layout pass over a subtree: for the horizontal axis then the vertical one, first the layout
// inputs bottom-up (children before parents), then the controllers top-down (self-sizing ones before the
// groups on the same object). Layout components run it from their LateUpdate every frame from the top of
// their layout, so the renderer always sees laid-out rectangles; call it directly to read positions at once.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Rebuilds from `controller`'s object if it is the top of a layout (its parent has no layout group) and
  // `controller` is the first layout controller there, so that each layout runs once a frame.
  static void RebuildIfRoot(const Component& controller);
};

}  // namespace engine
