#pragma once

#include <nlohmann/json.hpp>

namespace Game {

// "Settings/Shared/AFKReminderSettings": the idle time in seconds before a mode's reminder starts.
struct AFKReminderSettings {
  float MordaneDelay = 0;
  float SortDelay = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AFKReminderSettings, MordaneDelay, SortDelay)

}  // namespace Game
