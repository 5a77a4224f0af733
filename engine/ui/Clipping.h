#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Graphic;
class Transform;

// One clipping rule that a mask above an element imposes: the element shows only inside `screenRect`
// (origin top-left), or, for an inverted mask, only outside it. `shape` is the mask's graphic (its sprite
// is the exact shape) or null for a rectangular mask.
struct ClipRegion {
  Rect screenRect;
  bool inverted = false;
  const Graphic* shape = nullptr;
};

class Clipping {
 public:
  // The rules of every active mask strictly above `element`, nearest first.
  static std::vector<ClipRegion> RegionsFor(const Transform& element);
  // The rules that the masks on `object` itself impose on what lies below it.
  static void AppendRegionsOf(const Transform& object, std::vector<ClipRegion>& regions);
  // Whether a screen point survives all the rules (pointer hits are tested against the rectangles).
  static bool Allows(const std::vector<ClipRegion>& regions, Vector2 screenPoint);
};

}  // namespace engine
