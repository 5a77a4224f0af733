#include "game/Shared/LevelBasedConfigs.h"

#include "framework/configs/AutoConfigurableRegistry.h"
#include "game/Shared/LevelAreaTemplates.h"
#include "game/Shared/LevelConfigProvider.h"

MORDANE_AUTO_CONFIGURABLE(LevelBasedConfigs, Game::LevelBasedConfigs)

namespace Game {

Corvath::Configs::ConfigProblem LevelBasedConfigs::OrderProblem(LevelBasedConfigs& configs,
                                                                const Corvath::Configs::ConfigCheckContext&) {
  for (GameMode mode : kModes) {
    std::optional<std::string> problem = configs.LevelsOrder.LimitsProblem(mode);
    if (!problem) {
      problem = configs.LevelsOrder.GetModeLevelOrder(mode)->Problem([&](const std::string& id) {
        return LevelConfigProvider::Find(configs.LevelConfigs, id) != nullptr;
      });
    }
    if (problem) return ToString(mode) + ": " + *problem;
  }
  return std::nullopt;
}

Corvath::Configs::ConfigProblem LevelBasedConfigs::RecordsProblem(LevelBasedConfigs& configs,
                                                                  const Corvath::Configs::ConfigCheckContext& context) {
  if (context.templates == nullptr) return std::nullopt;
  for (GameMode mode : kModes) {
    const std::optional<ModeLevelsOrder>& lists = configs.LevelsOrder.GetModeLevelOrder(mode);
    if (!lists) continue;
    for (const auto* list : {&lists->TutorialLevelsOrder, &lists->MainLevelsOrder}) {
      for (const std::string& id : *list) {
        const std::shared_ptr<LevelConfig> record = LevelConfigProvider::Find(configs.LevelConfigs, id);
        if (!record) continue;
        try {
          LevelAreaTemplates::Load(*context.templates, record->AreaId, mode);
        } catch (const std::exception& error) {
          return "the level " + id + " cannot be built: " + error.what();
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace Game
