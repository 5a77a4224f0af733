/*
 * Decides whether a restart would change the field, and performs it by clearing the history and
 * building the field again.
 */
#include "game/SortGame/SortRestartRule.h"

namespace Game {
namespace {

std::vector<std::int32_t> AsBuilt(const Glass& glass) {
  BottleStack bottle;
  bottle.Initialize(glass, static_cast<int>(glass.Colors.size()));
  return bottle.SnapshotColors();
}

}  // namespace

bool SortRestartRule::CanRestart(const LevelContent* newest, const LevelContent& level, bool challengeRunning) {
  if (newest == nullptr || challengeRunning) return true;
  // Compared first, so the loop can index both lists with the same i.
  if (newest->Glasses.size() != level.Glasses.size()) return true;
  for (std::size_t i = 0; i < level.Glasses.size(); ++i) {
    if (newest->Glasses[i].Colors != AsBuilt(level.Glasses[i])) return true;
  }
  return false;
}

std::optional<SortField> SortRestartRule::Restart(SortLevelController& controller, const LevelContent& level,
                                                  bool challengeRunning) {
  // The check must come before Reset, which drops the newest snapshot it reads; with an empty
  // history a restart is always allowed.
  if (!CanRestart(controller.GetLastState().get(), level, challengeRunning)) return std::nullopt;
  controller.Reset();
  return SortField(level.Glasses);
}

}  // namespace Game
