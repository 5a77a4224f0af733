/*
 * Lifts a completed bottle's cubes and brings them back, with each stage started by a named event
 * of the frame animation. Init takes the cubes from the bottom up, the rise records their local
 * positions from the top down, and both the return and the reset read those records by the same
 * index. Init also clears the finish listeners, so a caller subscribes after it and only then
 * starts the frame animation.
 */
#include "game/SortGame/Views/BottleCompletedCubesAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/SortGame/Views/SortCube.h"

namespace Game {

void BottleCompletedCubesAnimation::SetFrameAnimation(engine::TweenAnimation* animation) {
  frameAnimation_ = engine::MakeWeak(animation);
  if (animation == nullptr) return;
  // The listener holds a weak reference, so an event arriving after this component is gone does
  // nothing.
  animation->AddListener([self = engine::MakeWeak(this)](const std::string& event) {
    if (self) self->OnFrameEvent(event);
  });
}

void BottleCompletedCubesAnimation::OnFrameEvent(const std::string& event) {
  if (event == kPlayCubesAnimation) {
    PlayCubesAnimation();
  } else if (event == kReturnCubesToLocalPositions) {
    ReturnCubesToLocalPositions();
  } else if (event == kPlaySounds) {
    // This event ends the show: PlaySounds raises onFinished_, which the bottle frame waits for.
    PlaySounds();
  }
}

void BottleCompletedCubesAnimation::Init(std::shared_ptr<SortCubeAnimationsSettings> settings,
                                         std::vector<SortCube*> sortCubes) {
  // Runs while cubes_ still holds the previous set, because the reset puts those cubes back using
  // their recorded positions.
  ResetAnimation();
  settings_ = std::move(settings);
  cubes_.clear();
  for (SortCube* cube : sortCubes) cubes_.push_back(engine::MakeWeak(cube));
}

void BottleCompletedCubesAnimation::PlayFrameAnimation(const std::string& id) {
  if (engine::TweenAnimation* animation = frameAnimation_.Get()) animation->Restart(id);
}

std::vector<SortCube*> BottleCompletedCubesAnimation::FromTheTop() const {
  std::vector<SortCube*> cubes;
  for (auto cube = cubes_.rbegin(); cube != cubes_.rend(); ++cube) cubes.push_back(cube->Get());
  return cubes;
}

void BottleCompletedCubesAnimation::PlayCubesAnimation() {
  if (settings_ == nullptr) return;
  const std::vector<SortCube*> cubes = FromTheTop();
  const int n = static_cast<int>(cubes.size());
  localPositions_.clear();
  for (const SortCube* cube : cubes) {
    // A cube that is gone still takes an entry, which keeps positions and cubes on the same index.
    localPositions_.push_back(cube ? cube->GetTransform().LocalPosition() : engine::Vector3::Zero());
  }
  up_.Kill();
  up_ = engine::Tweens::NewSequence();
  for (int index = 0; index <= n - 2; ++index) {
    SortCube* cube = cubes[static_cast<std::size_t>(index)];
    if (cube == nullptr) continue;
    engine::Transform& transform = cube->GetTransform();
    engine::Tweens::KillByTarget(transform, true);
    // With four cubes, the top one rises by the offset plus twice the multiplier vector, the next
    // by the offset plus one multiplier, the third by the offset alone, and the loop stops before
    // the bottom one.
    const engine::Vector3 lifted = localPositions_[static_cast<std::size_t>(index)] +
                                   settings_->BottleCompletedCubesPosOffset +
                                   settings_->BottleCompletedCubesPosOffsetMult * static_cast<float>(n - index - 2);
    up_.Join(engine::TransformTweens::LocalMove(transform, lifted, settings_->BottleCompletedCubeMoveUpSpeed)
                 .SetSpeedBased());
  }
  up_.SetTarget(*this);
}

void BottleCompletedCubesAnimation::ReturnCubesToLocalPositions() {
  if (settings_ == nullptr) return;
  const std::vector<SortCube*> cubes = FromTheTop();
  down_.Kill();
  down_ = engine::Tweens::NewSequence();
  // Written as index + 1 so that an empty list does not wrap the unsigned size; without recorded
  // positions nothing moves.
  for (std::size_t index = 0; index + 1 < cubes.size() && index < localPositions_.size(); ++index) {
    if (SortCube* cube = cubes[index]) {
      down_.Join(engine::TransformTweens::LocalMove(cube->GetTransform(), localPositions_[index],
                                                    settings_->BottleCompletedCubeMoveDownSpeed)
                     .SetSpeedBased());
    }
  }
  down_.SetTarget(*this);
}

void BottleCompletedCubesAnimation::ResetAnimation() {
  onFinished_.RemoveAllListeners();
  if (engine::TweenAnimation* animation = frameAnimation_.Get()) animation->Stop();
  up_.Kill();
  down_.Kill();
  const std::vector<SortCube*> cubes = FromTheTop();
  for (std::size_t index = 0; index < cubes.size(); ++index) {
    // A cube a pour has taken on keeps its flight; one stopped part-way up goes back to rest.
    SortCube* cube = cubes[index];
    if (cube == nullptr || cube->IsMoving()) continue;
    engine::Tweens::KillByTarget(cube->GetTransform());
    if (index < localPositions_.size()) cube->GetTransform().SetLocalPosition(localPositions_[index]);
  }
  // Forgotten once used, so that a second reset does not move cubes to places from an earlier
  // show.
  localPositions_.clear();
  GetTransform().SetLocalScale(engine::Vector3::One());
}

void BottleCompletedCubesAnimation::OnDestroy() {
  onFinished_.RemoveAllListeners();
  up_.Kill();
  down_.Kill();
}

}  // namespace Game
