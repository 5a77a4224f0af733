#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it belongs to
  int depth = 0;             // drawing order across all canvases; higher is drawn later, on top
};

// Finds the UI graphics under a screen point: active and enabled, raycast targets, not clipped away by a
// mask, and not under a canvas group that lets raycasts through.
class GraphicRaycaster {
 public:
  // Topmost first: by canvas sorting order, then by drawing order within the canvas (later siblings and
  // children are drawn over earlier ones).
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
