/*
 * Builds the tweens for bottles and hands them to the caller, with durations, delays and eases
 * read from the shared settings. A bottle grows to the scale it has at the call, so its full scale
 * must be set first. Score texts run as separate staggered sequences, and the caller gets just the
 * last one to wait on.
 */
#include "game/SortGame/Views/SortBottleAnimations.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/SortGame/Views/Bottle.h"

namespace Game {

SortBottleAnimations::SortBottleAnimations(std::shared_ptr<SortBottleAnimationsSettings> settings,
                                           std::shared_ptr<IScoreSystem> score,
                                           std::shared_ptr<IBottleScoreLabels> labels)
    : settings_(std::move(settings)), score_(std::move(score)), labels_(std::move(labels)) {}

engine::Tween SortBottleAnimations::ScaleUpFromZero(Bottle& bottle) {
  engine::Transform& transform = bottle.GetTransform();
  // Read before the kill and the zeroing: taken after them, the target would be zero and the
  // bottle would not grow.
  const engine::Vector3 scale = transform.LocalScale();
  // The callers have just set the full scale; a growth still under way (a widening right after the bottle
  // was added) stops there.
  engine::Tweens::KillByTarget(transform);
  transform.SetLocalScale(engine::Vector3::Zero());
  return engine::TransformTweens::Scale(transform, scale, settings_->EmptyBottleScaleDuration)
      .SetEase(settings_->EmptyBottleScaleEase);
}

engine::Sequence SortBottleAnimations::ShowScore(std::vector<Bottle*>& bottles) {
  // This shrinks the caller's own vector, so the delays below leave no pause for skipped bottles.
  std::erase_if(bottles, [](const Bottle* bottle) { return !bottle->Completed() || bottle->Empty(); });
  engine::Sequence last = engine::Tweens::NewSequence();
  for (std::size_t i = 0; i < bottles.size(); ++i) {
    engine::Sequence text = i == 0 ? last : engine::Tweens::NewSequence();
    // With a delay of 0.2, three bottles start at 0, 0.2 and 0.4.
    text.AppendInterval(settings_->DelayBetweenBottles * static_cast<float>(i));
    if (labels_) text.Append(labels_->FloatUp(*bottles[i]));
    last = text;
  }
  return last;
}

}  // namespace Game
