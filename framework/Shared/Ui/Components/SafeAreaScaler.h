#pragma once

#include "engine/math/Rect.h"
#include "engine/objects/Component.h"

namespace Corvath::Ui {

// Fits its rectangle to the screen's safe area when it wakes. A bottom inset above 40 pixels (a gesture
// bar) counts as 40: the rest is given back to the panel's height.
class SafeAreaScaler final : public engine::Component {
 public:
  static constexpr float kMaxBottomInset = 40;

  // The anchors, from the bottom-left, that cover `safeArea` of a screen of `screen` pixels.
  static engine::Rect AnchorsFor(engine::Rect safeArea, engine::Vector2 screen);

 protected:
  void Awake() override;
};

}  // namespace Corvath::Ui
