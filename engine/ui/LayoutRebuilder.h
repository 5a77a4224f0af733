#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/objects/Component.h"

namespace engine {

class RectTransform;

// Runs layout passes: for the horizontal axis then the vertical one, first the layout inputs bottom-up
// (children before parents), then the controllers top-down (self-sizing ones before the groups on the same
// object).
//
// Layouts are rebuilt only when something they depend on changed: a size, an anchor, the child list, an
// active state, a text, a layout property. Whatever changed marks the layout it takes part in (the topmost
// of its chain of layout groups) and the canvas update rebuilds the marked ones once a frame, after
// LateUpdate, so the renderer always sees laid-out rectangles. Call ForceRebuildLayoutImmediate to read
// positions at once.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);

  // Queues the layout `rect` takes part in for the next canvas update; nothing when it is in no layout.
  // What a layout changes while it is being rebuilt does not queue it again.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The same for the object a component sits on.
  static void MarkLayoutForRebuild(const Component& component);
  // Sets a property layouts depend on and, when the value changed, marks the owner's layout. Returns
  // whether it changed.
  template <class T, class V>
  static bool SetProperty(const Component& owner, T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    MarkLayoutForRebuild(owner);
    return true;
  }

  // Rebuilds the queued layouts, outer ones first; the canvas update runs it.
  static void RebuildDirtyLayouts();

  // Layouts rebuilt so far, forced or by the canvas update. Whoever wants to know whether any layout was
  // rebuilt since it last looked (a frame with nothing new to draw) keeps the count it saw.
  static std::uint64_t RebuildCount();
  // Told of every layout rebuilt, with its top; for tests that check which layouts a change touched.
  using RebuildListener = std::function<void(const RectTransform& root)>;
  static void SetRebuildListener(RebuildListener listener);
};

}  // namespace engine
