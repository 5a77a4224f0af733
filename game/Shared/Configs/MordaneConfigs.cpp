/*
 * Registers the game's configuration, looks up shapes levels by id and checks the loaded levels
 * and their order. Each check returns the text of a problem, or nothing when it finds none.
 */
#include "game/Shared/Configs/MordaneConfigs.h"

#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"
#include "game/ShapesGame/Rules/FigureGrid.h"

MORDANE_AUTO_CONFIGURABLE(MordaneConfigs, Game::MordaneConfigs)

namespace Game {

const Shapes::GatheredFigureConfig* MordaneConfigs::FindMordaneLevel(std::string_view gatheredFigureId) const {
  // Iterates by reference because the address of the matching element itself is returned.
  for (const Shapes::GatheredFigureConfig& record : MordaneLevels) {
    if (engine::EqualsIgnoringCase(record.GatheredFigureId, gatheredFigureId)) return &record;
  }
  return nullptr;
}

Corvath::Configs::ConfigProblem MordaneConfigs::MordaneLevelsProblem(MordaneConfigs& configs,
                                                                     const Corvath::Configs::ConfigCheckContext&) {
  for (const Shapes::GatheredFigureConfig& record : configs.MordaneLevels) {
    // Stops at the first grid with a problem and puts the level's id in front, so the message
    // tells which record to correct.
    if (auto problem = Shapes::FigureGrid::Problem(record.FigureMatrix)) return record.GatheredFigureId + ": " + *problem;
  }
  return std::nullopt;
}

Corvath::Configs::ConfigProblem MordaneConfigs::MordaneLevelsOrderProblem(MordaneConfigs& configs,
                                                                          const Corvath::Configs::ConfigCheckContext&) {
  // Ids are looked up in MordaneLevels, so the levels must be filled before this check runs.
  return configs.MordaneLevelsOrder.Mordane.Problem(
      [&](const std::string& id) { return configs.FindMordaneLevel(id) != nullptr; });
}

}  // namespace Game
