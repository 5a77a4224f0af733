#pragma once

#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/StageGoalRules.h"

namespace Game::Shapes {

// The "MordaneStageProgressSave" record: the shapes mode's stage goals, with the same fields and the same
// goal rules as the sort mode's (StageGoalRules), a goal every `step` shapes levels.
struct MordaneStageProgressSave : StageGoals {};

CORVATH_SAVE_FIELDS(MordaneStageProgressSave, PreviousLastReachedGoal, PreviousGoal, CurrentLastReachedGoal,
                    CurrentGoal, StagesStep, UseCustomStep, CustomStep)

}  // namespace Game::Shapes

CORVATH_SAVE_COMPONENT(Game::Shapes::MordaneStageProgressSave, "MordaneStageProgressSave");
