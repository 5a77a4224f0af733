#pragma once

namespace engine {

class RectTransform;

// The combined layout sizes of an object's components (see ILayoutElement). Axis 0 is horizontal.
class LayoutUtility {
 public:
  struct Sizes {
    float min = 0;
    float preferred = 0;  // never below min
    float flexible = 0;
  };
  // All three at once, which is what layout groups ask for.
  static Sizes GetSizes(const RectTransform& rect, int axis);
  static float GetMinSize(const RectTransform& rect, int axis);
  // Never below the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  // Whether a LayoutElement asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
