#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"

namespace Game {

engine::Tween ClickingHandAnimation::PlayTapOnTargetAnimation(engine::Vector3 target) {
  engine::Transform* hand = ClickingHand.Get();
  if (hand == nullptr) return {};
  hand->SetPosition({target.x, target.y + InitialOffset * TutorialTargets::CanvasScale(*this), 0});
  StopAnimation();
  // Relative to where the hand now is, in its parent's space, which the canvas already scales.
  handTween_ = engine::TransformTweens::LocalMoveY(*hand, Offset, Duration)
                   .SetRelative()
                   .SetEase(MovementEase)
                   .SetLoops(-1, engine::LoopType::Yoyo);
  return handTween_;
}

}  // namespace Game
