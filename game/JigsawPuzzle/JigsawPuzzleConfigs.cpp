/*
 * Looks up a picture's configuration by a linear scan and registers the configuration type with
 * the framework.
 */
#include "game/JigsawPuzzle/JigsawPuzzleConfigs.h"

#include <algorithm>

#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {

const PuzzleConfig* JigsawPuzzleConfigs::Find(const std::string& puzzleId) const {
  const auto found = std::find_if(PuzzleConfigs.begin(), PuzzleConfigs.end(),
                                  [&puzzleId](const PuzzleConfig& config) { return config.PuzzleId == puzzleId; });
  // The pointer leads into PuzzleConfigs, so it must not outlive a change to that vector.
  return found == PuzzleConfigs.end() ? nullptr : &*found;
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(JigsawPuzzleConfigs, Game::JigsawPuzzleConfigs)
