/*
 * Turns a cube's trip into tweens whose end points are read from the bottle at the moment of the
 * call, not when the tween plays. Slots are counted from the bottle's shown cubes, so that count
 * must already include the cube being put down or moved in. Landing in another bottle clears the
 * cube's moving flag; raising and putting down leave it alone.
 */
#include "game/SortGame/Views/SortCubeAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/SortGame/Views/Bottle.h"

namespace Game {

engine::Tween SortCubeAnimation::Raise(SortCube& cube, const Bottle& bottle, float durationFactor, int belowTop) {
  return engine::TransformTweens::Move(cube.GetTransform(), bottle.LiftedCubePosition(belowTop),
                                       settings_->CubeRaiseDuration * durationFactor)
      .SetEase(settings_->CubeRaiseEase);
}

// With four cubes shown, `belowTop` 0 gives slot 3 and `belowTop` 1 gives slot 2.
engine::Tween SortCubeAnimation::PutDown(SortCube& cube, const Bottle& bottle, int belowTop) {
  return engine::TransformTweens::Move(cube.GetTransform(),
                                       bottle.SlotPosition(bottle.ShownCubeCount() - 1 - belowTop),
                                       settings_->CubePutDownDuration)
      .SetEase(settings_->CubePutDownEase);
}

engine::Sequence SortCubeAnimation::PutInAnotherBottle(SortCube& cube, const Bottle& target, float durationFactor,
                                                       bool last) {
  engine::Transform& transform = cube.GetTransform();
  const engine::Vector3 hover = target.SelectedCubePosition();
  // The y is the cube's at this call, so a raise has to be finished before it.
  const engine::Vector3 across{hover.x, transform.Position().y, hover.z};
  const engine::Vector3 slot = target.SlotPosition(target.ShownCubeCount() - 1);
  engine::WeakRef<SortCube> carried = engine::MakeWeak(&cube);
  return engine::Tweens::NewSequence()
      .Append(engine::TransformTweens::Move(transform, across, settings_->CubeMoveToAnotherBottleDuration * durationFactor)
                  .SetEase(settings_->CubeMoveToAnotherBottleEase))
      .Append(engine::TransformTweens::Move(transform, slot, settings_->CubeMoveDownDuration * durationFactor)
                  .SetEase(last ? settings_->LastCubeMoveDownEase : settings_->CubeMoveDownEase))
      .AppendCallback([carried] {
        // The cube may be destroyed before the sequence ends; the weak reference then gives null.
        if (SortCube* landed = carried.Get()) landed->SetIsMoving(false);
      });
}

}  // namespace Game
