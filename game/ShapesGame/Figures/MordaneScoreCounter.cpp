#include "game/ShapesGame/Figures/MordaneScoreCounter.h"

#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shapes {

void MordaneScoreCounter::SetParts(Figure* figure, engine::Text* text) {
  figure_ = engine::MakeWeak(figure);
  text_ = engine::MakeWeak(text);
}

void MordaneScoreCounter::SetupText() {
  const Figure* figure = figure_.Get();
  const int points = configs_ ? configs_->ScoreSystemConfig.MordanePointsPerBlock : 0;
  const int cubes = figure ? static_cast<int>(figure->Cubes().size()) : 0;
  label_ = "+" + std::to_string(points * cubes);
  if (engine::Text* text = text_.Get()) text->SetText(label_);
}

}  // namespace Game::Shapes
