#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Text.h"

namespace Game {

// The "+points" label that floats off a piece or a bottle when a level is won: it shows at once, lifted
// above the field, drifts up the screen and fades out, then waits unseen at its place for the next time.
class ScorePointsTextAnimation final : public engine::Component {
 public:
  // How high over the field the label floats, so that it draws over what it labels.
  static constexpr float kLift = 5;

  struct Motion {
    float zMovement = 1.5f;
    float moveDuration = 0.8f;
    engine::Ease moveEase = engine::Ease::OutQuad;
    float fadeDuration = 0.8f;
    engine::Ease fadeEase = engine::Ease::InQuad;
  };
  void Configure(engine::Text* text, Motion motion);
  engine::Text* GetText() const { return text_.Get(); }

  // Starts over from its place; the returned sequence ends when the label has faded out and is back.
  engine::Sequence StartAnimation();
  // At its local origin, unseen.
  void ResetText();

 protected:
  void Awake() override { ResetText(); }
  void OnDestroy() override { sequence_.Kill(); }

 private:
  engine::WeakRef<engine::Text> text_;
  Motion motion_;
  engine::Sequence sequence_;
};

// Marks the number that counts the level's score up on the level-completed window.
class LevelScoreScaleAnimation final : public engine::Component {};

}  // namespace Game
