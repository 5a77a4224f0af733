#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"

namespace Game {

// The tutorials' spotlight: `mask` is the image of the lit hole; the template dims the screen around it with
// an inverted mask. The hole shrinks from `maxScale` onto its target.
class InvertedUiMask final : public engine::Component {
 public:
  engine::WeakRef<engine::Image> mask;
  float scaleInDuration = 0.3f;
  float maxScale = 3;

  // Moves the hole to a world position (a screen point in overlay canvases).
  void PlaceMask(engine::Vector3 position);
  void UpdateMask(std::string sprite, engine::Image::Type imageType, float sliceValue);
  // Restarts from `maxScale` and shrinks the hole to `scale`; the tutorials show their hand when it ends.
  engine::Tween ScaleIn(float scale);
  void TerminateAnimation() { tween_.Kill(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override { TerminateAnimation(); }

 private:
  void SetScale(float scale);

  engine::Tween tween_;
};

}  // namespace Game
