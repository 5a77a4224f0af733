#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/Roulette/RouletteTypes.h"

namespace Game {

// The spins of one type used in the current roulette day.
struct UsedSpinsData {
  Game::SpinType SpinType = Game::SpinType::Free;
  std::int32_t Count = 0;
};

// The roulette between runs: the day's used spins per type, every sector ever drawn (oldest first, never
// cleared), the tutorial flag and the day's start ("MM/dd/yyyy HH:mm:ss"; empty before the first day).
struct RouletteSave : Corvath::Saves::ISaveComponent {
  std::vector<UsedSpinsData> UsedSpinsCounter;
  std::vector<std::int32_t> SelectedSectors;
  bool IsTutorialShown = false;
  std::string LastTimerStartDateTime;
};

CORVATH_SAVE_FIELDS(UsedSpinsData, SpinType, Count)
CORVATH_SAVE_FIELDS(RouletteSave, UsedSpinsCounter, SelectedSectors, IsTutorialShown, LastTimerStartDateTime)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::RouletteSave, "RouletteSave");
