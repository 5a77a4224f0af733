/*
 * Checks that the configured level orders can be played with the configured records. Both checks
 * index the records by id, walk the modes in kModes and return the first problem as text, or
 * nullopt when there is none. OrderProblem looks at limits and ids; RecordsProblem goes on to load
 * the area templates of the levels that the orders name, so a record outside every order is not
 * loaded.
 */
#include "game/Shared/LevelBasedConfigs.h"

#include <string_view>
#include <unordered_map>

#include "framework/configs/AutoConfigurableRegistry.h"
#include "game/Shared/LevelAreaTemplates.h"
#include "game/Shared/LevelConfigProvider.h"

MORDANE_AUTO_CONFIGURABLE(LevelBasedConfigs, Game::LevelBasedConfigs)

namespace Game {

namespace {

// The records by id, the first of an id winning as LevelConfigProvider::Find finds it: the orders name
// every level, and a search of the records for each would cost the square of the level count.
std::unordered_map<std::string_view, std::shared_ptr<LevelConfig>> RecordsById(
    const std::vector<std::shared_ptr<LevelConfig>>& records) {
  std::unordered_map<std::string_view, std::shared_ptr<LevelConfig>> byId;
  for (const auto& record : records) {
    // The key is a view into the record's own LevelId. The map shares ownership of the record,
    // which keeps the text alive, but LevelId must not change while the map is in use. A later
    // record with the same id is ignored by emplace.
    if (record) byId.emplace(record->LevelId, record);
  }
  return byId;
}

}  // namespace

Corvath::Configs::ConfigProblem LevelBasedConfigs::OrderProblem(LevelBasedConfigs& configs,
                                                                const Corvath::Configs::ConfigCheckContext&) {
  const auto byId = RecordsById(configs.LevelConfigs);
  for (GameMode mode : kModes) {
    std::optional<std::string> problem = configs.LevelsOrder.LimitsProblem(mode);
    // The order is dereferenced only once the limits have reported no problem.
    if (!problem) {
      problem = configs.LevelsOrder.GetModeLevelOrder(mode)->Problem(
          [&](const std::string& id) { return byId.contains(id); });
    }
    if (problem) return ToString(mode) + ": " + *problem;
  }
  return std::nullopt;
}

Corvath::Configs::ConfigProblem LevelBasedConfigs::RecordsProblem(LevelBasedConfigs& configs,
                                                                  const Corvath::Configs::ConfigCheckContext& context) {
  if (context.templates == nullptr) return std::nullopt;
  const auto byId = RecordsById(configs.LevelConfigs);
  for (GameMode mode : kModes) {
    const std::optional<ModeLevelsOrder>& lists = configs.LevelsOrder.GetModeLevelOrder(mode);
    if (!lists) continue;
    for (const auto* list : {&lists->TutorialLevelsOrder, &lists->MainLevelsOrder}) {
      for (const std::string& id : *list) {
        const auto found = byId.find(id);
        // An id without a record is passed over here, as OrderProblem hands the same lookup to the
        // order's own check.
        if (found == byId.end()) continue;
        const std::shared_ptr<LevelConfig>& record = found->second;
        try {
          // Called for its exception alone; the loaded template is dropped and the error text
          // becomes the reported problem.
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
