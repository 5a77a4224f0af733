#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Injection.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"
#include "game/Shared/LevelFlow/LevelCornerPoints.h"
#include "game/Shared/Roulette/RouletteSettings.h"

namespace Game {

// Where the in-level roulette button goes on the level in play: the first of the mode's candidates whose
// button leaves the level's corner point of its corner outside. None when every candidate overlaps.
class OpenRouletteButtonPlacementDetector {
 public:
  using Inject = engine::Constructor<std::shared_ptr<OpenRouletteButtonPlacementSettings>, std::shared_ptr<ILevelProvider>,
                                     std::vector<std::shared_ptr<IChallengesLevelProvider>>,
                                     std::shared_ptr<LevelCornerPoints>>;
  OpenRouletteButtonPlacementDetector(std::shared_ptr<OpenRouletteButtonPlacementSettings> settings,
                                      std::shared_ptr<ILevelProvider> levelProvider,
                                      std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                                      std::shared_ptr<LevelCornerPoints> corners);

  std::optional<ChosenPlacement> GetPlacementOnLevel() const;

 private:
  // The shapes layout for a shapes level (a shapes challenge included), the sort one otherwise.
  bool UsesShapesLayout() const;

  std::shared_ptr<OpenRouletteButtonPlacementSettings> settings_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<LevelCornerPoints> corners_;
};

}  // namespace Game
