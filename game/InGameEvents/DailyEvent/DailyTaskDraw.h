#pragma once

#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"

namespace Game {

// The task ids of an event's blocks, in order: a fixed block gives its id; a complexity block draws its
// count among the enabled tasks of its complexity whose type no earlier draw took (one type a draw). A
// block without enough types draws what it can, with a log line.
std::vector<std::string> DrawDailyTaskIds(const DailyEventConfigs& configs,
                                          const std::vector<EventTasksBlockInfo>& blocks, engine::Random& random);

// A task to put in the place of `previous`: an enabled task of its complexity that none of `current` of that
// complexity plays (exact ids); null when there is none.
const DailyEventTaskConfig* DrawReplacementTask(const DailyEventConfigs& configs, const DailyEventTask& previous,
                                                const std::vector<std::shared_ptr<DailyEventTask>>& current,
                                                engine::Random& random);

}  // namespace Game
