/*
 * Answers queries on the saved pictures, treating an absent list as nothing opened and nothing
 * found.
 */
#include "game/JigsawPuzzle/JigsawSave.h"

#include <algorithm>

namespace Game {

bool JigsawGalleryState::HasAnyChipOpened() const {
  return PuzzlesModels && std::any_of(PuzzlesModels->begin(), PuzzlesModels->end(),
                                      [](const PuzzleModel& model) { return !model.OpenedChips.empty(); });
}

const PuzzleModel* JigsawGalleryState::Find(std::int32_t id) const {
  if (!PuzzlesModels) return nullptr;
  const auto found = std::find_if(PuzzlesModels->begin(), PuzzlesModels->end(),
                                  [id](const PuzzleModel& model) { return model.Id == id; });
  // The pointer leads into PuzzlesModels and is valid only until that vector is changed or
  // replaced.
  return found == PuzzlesModels->end() ? nullptr : &*found;
}

}  // namespace Game
