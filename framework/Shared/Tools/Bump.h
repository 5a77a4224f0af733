#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

namespace Corvath::Tools {

// A scale pulse, there and back again for ever, while the component is enabled (unless switched manually).
class Bump final : public engine::Component {
 public:
  float scaleValue = 1.1f;  // 0.5 to 2
  float scaleTime = 0.7f;
  bool manualSwitch = false;
  engine::Ease ease = engine::kDefaultEase;

  // Starts the pulse again from the current scale.
  void Tween();
  // Stops a running pulse where it is and puts the scale back to one.
  void CancelTween();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween tween_;
};

}  // namespace Corvath::Tools
