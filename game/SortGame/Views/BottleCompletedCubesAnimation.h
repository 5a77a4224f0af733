#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenAnimation.h"
#include "engine/ui/UiEvent.h"
#include "game/SortGame/Settings/SortCubeAnimationsSettings.h"

namespace Game {

class SortCube;

// The completed bottle's bounce: the object the frame and the cap go under while the designer's animation
// scales them from the bottle's bottom edge. At the moments that animation sets, the cubes rise (the top
// one farthest, the bottom one stays), come back down, and onFinished is raised.
class BottleCompletedCubesAnimation final : public engine::Component {
 public:
  // The animation's events, by the operations they call.
  static constexpr const char* kPlayCubesAnimation = "PlayCubesAnimation";
  static constexpr const char* kReturnCubesToLocalPositions = "ReturnCubesToLocalPositions";
  static constexpr const char* kPlaySounds = "PlaySounds";

  void SetFrameAnimation(engine::TweenAnimation* animation);
  // Reset, then the settings and the bottle's cubes from the bottom up.
  void Init(std::shared_ptr<SortCubeAnimationsSettings> settings, std::vector<SortCube*> sortCubes);
  // Restarts the designer's animation of that id.
  void PlayFrameAnimation(const std::string& id);

  void PlayCubesAnimation();
  void ReturnCubesToLocalPositions();
  void PlaySounds() { onFinished_.Invoke(); }
  // No listeners, nothing playing, the cubes at rest where they were, the object at scale 1.
  void ResetAnimation();
  engine::UiEvent<>& OnFinished() { return onFinished_; }

 protected:
  void OnDestroy() override;

 private:
  // The cubes from the top down (index 0 is the top one).
  std::vector<SortCube*> FromTheTop() const;
  void OnFrameEvent(const std::string& event);

  engine::WeakRef<engine::TweenAnimation> frameAnimation_;
  std::shared_ptr<SortCubeAnimationsSettings> settings_;
  std::vector<engine::WeakRef<SortCube>> cubes_;
  std::vector<engine::Vector3> localPositions_;  // from the top down, as the cubes were when they rose
  engine::Sequence up_;
  engine::Sequence down_;
  engine::UiEvent<> onFinished_;
};

}  // namespace Game
