#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/ShapesGame/Rules/FigureGrid.h"
#include "game/ShapesGame/Rules/GatheredFigureConfig.h"

namespace levelgen {

// One shapes level, the game's record.
using GatheredFigureConfig = Game::Shapes::GatheredFigureConfig;

// A piece with its cells in their solved places and its box (x over columns, z over rows), as the game
// builds it.
using Cell = Game::Shapes::GridCell;
using FigurePiece = Game::Shapes::GridPiece;

// The pieces in the order the level builder makes them: rows from the top, each from the left, a piece
// when its number is first met.
std::vector<FigurePiece> PiecesOf(const GatheredFigureConfig& figure);

// JSON: {"GatheredFigureId": ..., "FigureMatrix": [[column 0 from the top], [column 1], ...]}, read as the
// game's record; ContentError for a value that is no object, that the reader refuses, or whose columns differ.
nlohmann::ordered_json ToJson(const GatheredFigureConfig& figure);
GatheredFigureConfig GatheredFigureFromJson(const nlohmann::json& json);

}  // namespace levelgen
