#pragma once

#include <cstdint>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// The player's rank and its progress; the debug pairs override the configured rank and score switches.
struct RankSave : Corvath::Saves::ISaveComponent {
  std::int32_t CurrentRankLevel = 1;
  // The progress before the last score event, for the progress animation.
  std::int32_t PreviousRankProgress = 0;
  std::int32_t CurrentRankProgress = 0;
  std::int32_t CurrentRankProgressGoal = 0;
  bool UseDebugRankSystemSettings = false;
  bool IsRankSystemEnabledDebug = false;
  bool UseDebugScoreSystemSettings = false;
  bool IsScoreSystemEnabledDebug = false;
};
CORVATH_SAVE_FIELDS(RankSave, CurrentRankLevel, PreviousRankProgress, CurrentRankProgress, CurrentRankProgressGoal,
                    UseDebugRankSystemSettings, IsRankSystemEnabledDebug, UseDebugScoreSystemSettings,
                    IsScoreSystemEnabledDebug)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::RankSave, "RankSave");
