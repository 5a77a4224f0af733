#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Game {

// A row of stars: the first `count` filled, the rest empty. Shared by the cards and the completed window.
class StarsPanel final : public engine::Component {
 public:
  static constexpr float DefaultFadeInDuration = 0.2F;

  // Each star's filled image, in order.
  void SetParts(std::vector<engine::GameObject*> filledStars, engine::CanvasGroup* group, float fadeInDuration) {
    filledStars_ = std::move(filledStars);
    group_ = group;
    fadeInDuration_ = fadeInDuration;
  }

  void SetupStars(std::int32_t count);
  void FadeIn();
  std::int32_t FilledCount() const;

 private:
  std::vector<engine::GameObject*> filledStars_;
  engine::CanvasGroup* group_ = nullptr;
  float fadeInDuration_ = DefaultFadeInDuration;
};

}  // namespace Game
