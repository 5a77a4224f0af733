#pragma once

#include "engine/objects/Transform.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvath::Ui {

// The small tween operations that faders and widgets share.
class UiTweenExtensions {
 public:
  // Activates the group's object, sets its alpha to 0 and fades it in.
  static engine::Tween FadeIn(engine::CanvasGroup& group, float duration);
  // Fades the group out from alpha 1 (set when the tween starts) and deactivates its object on completion;
  // a completion callback set on the returned tween replaces the deactivation.
  static engine::Tween FadeOut(engine::CanvasGroup& group, float duration);
  // Stops every tween of the transform, sets its scale to `scale` and punches the scale by `size`.
  static engine::Tween Punch(engine::Transform& transform, float scale, float size, float duration);
};

}  // namespace Corvath::Ui
