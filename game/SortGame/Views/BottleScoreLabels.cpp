/*
 * Starts the score text found below a bottle's object and returns its sequence.
 */
#include "game/SortGame/Views/BottleScoreLabels.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/Views/Progress/ScorePointsTextAnimation.h"
#include "game/SortGame/Views/Bottle.h"

namespace Game {

engine::Sequence BottleScoreLabels::FloatUp(Bottle& bottle) {
  auto* label = bottle.GetGameObject().GetComponentInChildren<ScorePointsTextAnimation>(true);
  // The empty sequence spares callers a check for bottles without a label.
  return label != nullptr ? label->StartAnimation() : engine::Tweens::NewSequence();
}

}  // namespace Game
