#pragma once

#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/StageGoalRules.h"

namespace Game {

// The "SortStageProgressSave" record: the sort mode's stage goals, a goal every `step` sort levels.
struct SortStageProgressSave : StageGoals {};

CORVATH_SAVE_FIELDS(SortStageProgressSave, PreviousLastReachedGoal, PreviousGoal, CurrentLastReachedGoal, CurrentGoal,
                    StagesStep, UseCustomStep, CustomStep)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::SortStageProgressSave, "SortStageProgressSave");
