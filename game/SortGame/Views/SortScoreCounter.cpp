/*
 * Writes the points label once, at start, from the score configuration; without a text or a
 * configuration the label is left as it is.
 */
#include "game/SortGame/Views/SortScoreCounter.h"

#include <string>

#include "game/SortGame/Rules/SortScoreRules.h"

namespace Game {

void SortScoreCounter::Start() {
  engine::Text* text = text_.Get();
  if (text == nullptr || configs_ == nullptr) return;
  const ScoreSystemConfig& score = configs_->ScoreSystemConfig;
  const SortScorePoints points{score.SortPointPerCompleteBottle, score.SortPointsPerBlock};
  text->SetText("+" + std::to_string(SortScoreRules::BottlePoints(points)));
}

}  // namespace Game
