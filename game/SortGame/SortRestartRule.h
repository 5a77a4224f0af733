#pragma once

#include <optional>

#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/SortLevelController.h"

namespace Game {

// Whether the sort field may be restarted, and the restart of the field and its history.
class SortRestartRule {
 public:
  // Always without a snapshot or in a challenge; otherwise only when the newest snapshot differs from the
  // field `level` builds: another bottle count (an extra bottle was added) or another glass. The level's
  // glasses are read as the field holds them, cubes from the bottom up, so an authored gap between cubes
  // is no difference.
  static bool CanRestart(const LevelContent* newest, const LevelContent& level, bool challengeRunning);
  // When CanRestart holds: the history is cleared with the level's extra-bottle parts, and the field is
  // built again from the level's own glasses (extra bottles gone). None otherwise.
  static std::optional<SortField> Restart(SortLevelController& controller, const LevelContent& level,
                                          bool challengeRunning);
};

}  // namespace Game
