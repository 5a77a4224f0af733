#pragma once

#include "engine/objects/Component.h"

namespace engine {

class Graphic;

// Clips the objects below it to the shape of the graphic on the same object; inverted, it shows them only
// outside that shape (a spotlight: a dim layer below an inverted hole). Without a graphic it clips nothing.
class Mask : public Component {
 public:
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
  bool Inverted() const { return inverted_; }
  void SetInverted(bool inverted) { inverted_ = inverted; }

  const Graphic* MaskGraphic() const;

 private:
  bool showMaskGraphic_ = true;
  bool inverted_ = false;
};

// Clips the objects below it to its own rectangle, without a graphic.
class RectMask2D : public Component {};

}  // namespace engine
