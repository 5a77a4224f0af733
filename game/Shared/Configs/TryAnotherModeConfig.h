#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/Shared/GameMode.h"

namespace Game {

class LevelProvider;

// The two praise texts of the try-another-mode window for a mode.
struct ModePraisePhrases {
  Game::GameMode GameMode = Game::GameMode::Mordane;
  std::string PraisePhrase1;
  std::string PraisePhrase2;
};
MORDANE_CONFIG_RECORD(ModePraisePhrases, GameMode, PraisePhrase1, PraisePhrase2)

// "try_another_mode_config": after which levels the other mode is suggested.
struct TryAnotherModeConfig {
  // Completed sort level numbers after which the shapes mode is suggested.
  std::vector<std::int32_t> SortLevelsToShowWindow;
  // Shapes level numbers (the level that comes next) at which the sort mode is suggested.
  std::vector<std::int32_t> ShapesLevelsToShowWindow;
  std::vector<ModePraisePhrases> PraisePhrasesList;

  // The mode's first entry, or none.
  const ModePraisePhrases* PhrasesFor(Game::GameMode gameMode) const;
  // Read after the provider has moved on to the next level, and only for a player who has not yet gone
  // past the other mode's first level.
  bool CheckIfNeedToShowWindow(LevelProvider& levelProvider) const;
};
MORDANE_CONFIG_RECORD(TryAnotherModeConfig, SortLevelsToShowWindow, ShapesLevelsToShowWindow, PraisePhrasesList)

}  // namespace Game
