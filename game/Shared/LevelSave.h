#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/GameMode.h"

namespace Game {

// The level provider's record: each mode's current level number and restart count, and the mode (by name).
struct LevelSave : Corvath::Saves::ISaveComponent {
  std::int32_t MordaneLevel = 1;
  std::int32_t SortLevel = 1;
  std::int32_t MordaneAttemptsCount = 0;
  std::int32_t SortAttemptsCount = 0;
  GameMode Mode = GameMode::Mordane;
};
CORVATH_SAVE_FIELDS(LevelSave, MordaneLevel, SortLevel, MordaneAttemptsCount, SortAttemptsCount, Mode)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::LevelSave, "LevelSave");
