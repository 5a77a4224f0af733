#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game::Shapes {

// The "ShapesTutorialSave" record: how many times the hint tutorial's hand has shown.
struct ShapesTutorialsSave : Corvath::Saves::ISaveComponent {
  std::int32_t HintTutorialCounter = 0;
};

CORVATH_SAVE_FIELDS(ShapesTutorialsSave, HintTutorialCounter)

}  // namespace Game::Shapes

CORVATH_SAVE_COMPONENT(Game::Shapes::ShapesTutorialsSave, "ShapesTutorialSave");
