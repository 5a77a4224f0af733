#pragma once

#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/SortGame/Rules/SortScoreRules.h"

namespace Game {

CORVATH_SAVE_FIELDS(SortStageProgressSave, PreviousLastReachedGoal, PreviousGoal, CurrentLastReachedGoal, CurrentGoal,
                    StagesStep, UseCustomStep, CustomStep)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::SortStageProgressSave, "SortStageProgressSave");
