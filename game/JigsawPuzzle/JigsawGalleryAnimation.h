#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "game/JigsawPuzzle/JigsawSettings.h"

namespace Game {

// The gallery's small animations: a bump of a tile or a picture, and the row's scroll.
class JigsawGalleryAnimation {
 public:
  using Inject = engine::Constructor<std::shared_ptr<JigsawGalleryAnimationSettings>>;
  explicit JigsawGalleryAnimation(std::shared_ptr<JigsawGalleryAnimationSettings> settings)
      : settings_(std::move(settings)) {}

  engine::Tween ScaleUp(engine::Transform& puzzle) const;
  engine::Tween ScaleDown(engine::Transform& puzzle) const;
  engine::Sequence ScaleUpDown(engine::Transform& puzzle) const;
  // Every picture's x by `distance`.
  engine::Sequence Scroll(const std::vector<engine::Transform*>& puzzles, float distance, float duration) const;

 private:
  std::shared_ptr<JigsawGalleryAnimationSettings> settings_;
};

}  // namespace Game
