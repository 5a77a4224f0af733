#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// How often the extra-bottle hint has been shown over the player's whole play.
struct SortTutorialsSave : Corvath::Saves::ISaveComponent {
  std::int32_t AdditionalFlaskTutorialCounter = 0;
};
CORVATH_SAVE_FIELDS(SortTutorialsSave, AdditionalFlaskTutorialCounter)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::SortTutorialsSave, "SortTutorialSave");
