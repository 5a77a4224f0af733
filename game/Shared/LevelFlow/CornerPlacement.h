#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/templates/JsonMath.h"
#include "framework/configs/ConfigJson.h"

// Where an in-level button sits: the first of the designer's corner placements that the level's content leaves
// free. The offer bundles' and the roulette's in-level buttons choose their corner with it.
namespace Game {

enum class Corner : std::int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

// A button's offset from one corner of the canvas, in canvas units.
struct GameViewElementPlacement {
  Game::Corner Corner = Game::Corner::UpperLeft;
  engine::Vector2 Position{};
};

// A level's outermost point towards one screen corner, on the main canvas (origin at its centre).
struct CornerPoint {
  Game::Corner Corner = Game::Corner::UpperLeft;
  engine::Vector2 Point{};
};

struct ChosenPlacement {
  engine::Vector2 Position{};
  Game::Corner Corner = Game::Corner::UpperLeft;
};

// The centre of a button of that size placed at an offset from a corner of the canvas.
engine::Vector2 ButtonCentre(const GameViewElementPlacement& placement, engine::Vector2 canvasSize,
                             engine::Vector2 buttonSize);

// The first placement, in order, whose button (grown by the outline) leaves the level's point of its corner
// outside; a corner the level has no point for is skipped. None when every placement overlaps.
std::optional<ChosenPlacement> ChoosePlacement(const std::vector<GameViewElementPlacement>& placements,
                                               const std::vector<CornerPoint>& corners, engine::Vector2 canvasSize,
                                               engine::Vector2 buttonSize, float outline);

MORDANE_CONFIG_RECORD(GameViewElementPlacement, Corner, Position)

}  // namespace Game

MORDANE_ENUM_NAMES(Game::Corner, {Game::Corner::UpperLeft, "UpperLeft"}, {Game::Corner::UpperRight, "UpperRight"},
                   {Game::Corner::LowerLeft, "LowerLeft"}, {Game::Corner::LowerRight, "LowerRight"});
