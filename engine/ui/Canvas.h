#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Screen.h"

namespace engine {

class Engine;
class RectTransform;

// The root of a UI tree drawn over the world (overlay mode: the only one). A root canvas covers the screen:
// its rectangle is the screen size divided by the scale factor of the CanvasScaler on the same object, and
// its scale is that factor, so its world space is the screen in pixels (origin bottom-left). Canvases nested
// under another canvas draw as part of it. Root canvases draw in ascending sorting order (ties: the one
// enabled first below), and the topmost takes pointer hits first. While canvases are enabled the canvas
// update rebuilds the layouts marked dirty, once a frame after LateUpdate.
class Canvas : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  bool IsRootCanvas() const;
  Canvas& RootCanvas();
  float ScaleFactor() const { return scaleFactor_; }
  RectTransform& GetRectTransform() const;

  // Fits a root canvas to the screen again; runs by itself on enable and on screen changes.
  void Refresh();

  // Active, enabled root canvases in drawing order (bottom first).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Screen::ListenerId screenListener_ = 0;
  Engine* updateEngine_ = nullptr;
  std::uint64_t updateHook_ = 0;
};

}  // namespace engine
