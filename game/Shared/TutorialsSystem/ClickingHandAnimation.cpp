#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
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

engine::Vector3 ClickingHandAnimation::GetWorldToScreenPosition(engine::Vector3 world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return world;
  // Screen points run down from the top; the overlay canvas' world space runs up from the bottom.
  const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, 0, world.z});
  return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y, 0};
}

}  // namespace Game
