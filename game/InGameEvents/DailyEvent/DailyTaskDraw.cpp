/*
 * Picks random tasks from the configured ones, either for a whole event or to replace a single
 * task. Both draws gather the allowed candidates first and then pick one by a random index, so a
 * pick never has to be retried. The results depend on the random source passed in and on the order
 * of the configurations.
 */
#include "game/InGameEvents/DailyEvent/DailyTaskDraw.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game {

std::vector<std::string> DrawDailyTaskIds(const DailyEventConfigs& configs,
                                          const std::vector<EventTasksBlockInfo>& blocks, engine::Random& random) {
  std::vector<std::string> ids;
  // Shared by all blocks, so a type drawn for one block is left out of the candidates of the next.
  std::vector<std::string> usedTypes;
  for (const EventTasksBlockInfo& block : blocks) {
    // A count of 0 marks a fixed block. Its type is not added to usedTypes, so a later draw may
    // still pick that type.
    if (block.TasksCount == 0) {
      ids.push_back(block.TaskId);
      continue;
    }
    std::vector<const DailyEventTaskConfig*> candidates;
    for (const DailyEventTaskConfig* task : configs.GetTaskConfigsByComplexity(block.Complexity, true)) {
      if (std::find(usedTypes.begin(), usedTypes.end(), task->TaskTypeId) == usedTypes.end()) {
        candidates.push_back(task);
      }
    }
    for (std::int32_t drawn = 0; drawn < block.TasksCount; ++drawn) {
      if (candidates.empty()) {
        engine::Log::Warning("Daily Tasks: complexity " + std::to_string(block.Complexity) + " has " +
                             std::to_string(drawn) + " of " + std::to_string(block.TasksCount) +
                             " tasks of different types; the event draws fewer");
        break;
      }
      // The index relies on Range leaving out its upper bound; candidates is known not to be empty
      // here.
      const DailyEventTaskConfig* picked = candidates[random.Range(0, static_cast<int>(candidates.size()))];
      const std::string type = picked->TaskTypeId;
      // Removes the picked task together with the others of its type: from types A, A, B, drawing
      // an A leaves B alone for the next draw.
      std::erase_if(candidates, [&type](const DailyEventTaskConfig* task) {
        return engine::EqualsIgnoringCase(task->TaskTypeId, type);
      });
      usedTypes.push_back(type);
      ids.push_back(picked->Id);
    }
  }
  return ids;
}

const DailyEventTaskConfig* DrawReplacementTask(const DailyEventConfigs& configs, const DailyEventTask& previous,
                                                const std::vector<std::shared_ptr<DailyEventTask>>& current,
                                                engine::Random& random) {
  const std::int32_t complexity = previous.TaskConfig().Complexity;
  std::vector<const DailyEventTaskConfig*> candidates = configs.GetTaskConfigsByComplexity(complexity, true);
  std::erase_if(candidates, [&](const DailyEventTaskConfig* candidate) {
    // Rules out the replaced task itself, even when it is no longer among the current ones.
    if (candidate->Id == previous.TaskConfig().Id) return true;
    return std::any_of(current.begin(), current.end(), [&](const std::shared_ptr<DailyEventTask>& task) {
      return task->TaskConfig().Complexity == complexity && task->TaskConfig().Id == candidate->Id;
    });
  });
  if (candidates.empty()) return nullptr;
  return candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Game
