/*
 * Builds the gallery's tweens from the shared settings and hands them back unawaited, so timing
 * and chaining are left to the caller.
 */
#include "game/JigsawPuzzle/JigsawGalleryAnimation.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace Game {

engine::Tween JigsawGalleryAnimation::ScaleUp(engine::Transform& puzzle) const {
  // The goal is fixed from the scale at the call: at scale 1 a coefficient of 1.2 aims at 1.2, at
  // scale 1.2 at 1.44.
  return engine::TransformTweens::Scale(puzzle, puzzle.LocalScale() * settings_->ScaleUpCoefficient,
                                        settings_->ScaleDuration)
      .SetEase(settings_->ScaleEase);
}

engine::Tween JigsawGalleryAnimation::ScaleDown(engine::Transform& puzzle) const {
  // Returns to scale one, whatever the scale was before the bump.
  return engine::TransformTweens::Scale(puzzle, engine::Vector3::One(), settings_->ScaleDuration)
      .SetEase(settings_->ScaleEase);
}

engine::Sequence JigsawGalleryAnimation::ScaleUpDown(engine::Transform& puzzle) const {
  return engine::Tweens::NewSequence().Append(ScaleUp(puzzle)).Append(ScaleDown(puzzle));
}

engine::Sequence JigsawGalleryAnimation::Scroll(const std::vector<engine::Transform*>& puzzles, float distance,
                                                float duration) const {
  // Joined moves run side by side, so the row keeps its spacing; an empty list gives an empty
  // sequence.
  engine::Sequence group = engine::Tweens::NewSequence();
  for (engine::Transform* puzzle : puzzles) {
    const float end = puzzle->LocalPosition().x + distance;
    group.Join(engine::TransformTweens::LocalMoveX(*puzzle, end, duration).SetEase(settings_->ScrollEase));
  }
  return group;
}

}  // namespace Game
