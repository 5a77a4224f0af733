#pragma once

#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/SortGame/Rules/SortScoreRules.h"

namespace Game::Shapes {

// The "MordaneStageProgressSave" record: the shapes mode's stage goals, with the same fields and the same
// goal rules as the sort mode's (SortScoreRules), a goal every `step` shapes levels.
struct MordaneStageProgressSave : SortStageProgressSave {};

CORVATH_SAVE_FIELDS(MordaneStageProgressSave, PreviousLastReachedGoal, PreviousGoal, CurrentLastReachedGoal,
                    CurrentGoal, StagesStep, UseCustomStep, CustomStep)

}  // namespace Game::Shapes

CORVATH_SAVE_COMPONENT(Game::Shapes::MordaneStageProgressSave, "MordaneStageProgressSave");
