#pragma once

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/ShapesGame/Rules/FigureState.h"

MORDANE_ENUM_NAMES(Game::Shapes::FigureState, {Game::Shapes::FigureState::Unselected, "Unselected"},
                   {Game::Shapes::FigureState::Selected, "Selected"},
                   {Game::Shapes::FigureState::PutInHole, "PutInHole"});

namespace Game::Shapes {

// One piece as last written: its object name, world position and state.
struct FigurePosition {
  std::string FigureName;
  float PositionX = 0;
  float PositionY = 0;
  float PositionZ = 0;
  FigureState State = FigureState::Unselected;
};

struct GatheredByUserState {
  std::vector<FigurePosition> Positions;
};

// The shapes level in progress: its pieces, and the gathered figure they belong to, so that a record
// restores only onto that figure.
struct MordaneSave : Corvath::Saves::ISaveComponent {
  Shapes::GatheredByUserState GatheredByUserState;
  std::string GatheredFigureId;
};

CORVATH_SAVE_FIELDS(FigurePosition, FigureName, PositionX, PositionY, PositionZ, State)
CORVATH_SAVE_FIELDS(GatheredByUserState, Positions)
CORVATH_SAVE_FIELDS(MordaneSave, GatheredByUserState, GatheredFigureId)

}  // namespace Game::Shapes

CORVATH_SAVE_COMPONENT(Game::Shapes::MordaneSave, "MordaneSave");
