/*
 * Builds a piece's points label from its cube count, keeps it for Label and copies it to the text
 * component if that is alive. Without configs the label reads "+0".
 */
#include "game/ShapesGame/Figures/MordaneScoreCounter.h"

#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Rules/MordaneScoreRules.h"

namespace Game::Shapes {

void MordaneScoreCounter::SetParts(Figure* figure, engine::Text* text) {
  figure_ = engine::MakeWeak(figure);
  text_ = engine::MakeWeak(text);
}

void MordaneScoreCounter::SetupText() {
  const Figure* figure = figure_.Get();
  const std::int64_t cubes = figure ? static_cast<std::int64_t>(figure->Cubes().size()) : 0;
  label_ = "+" + std::to_string(configs_ ? MordaneScoreRules::PiecePoints(configs_->ScoreSystemConfig.MordanePointsPerBlock, cubes) : 0);
  if (engine::Text* text = text_.Get()) text->SetText(label_);
}

}  // namespace Game::Shapes
