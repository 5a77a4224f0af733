#pragma once

namespace engine {

class RectTransform;

// The combined layout sizes of an object's components (see ILayoutElement). Axis 0 is horizontal.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  // Never below the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // Whether a LayoutElement asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
