#pragma once

#include <string>
#include <vector>

#include "game/ShapesGame/Rules/TrayRows.h"
#include "tools/levelgen/GatheredFigure.h"

namespace levelgen {

// The tray area and tray scales the shapes level areas are made with, in board cube units. The tray lays
// pieces out as the game does: it counts rows in the build order at the two-row scale, shrinks to the
// three-row scale when that gives more than two rows, and then fills rows in a random order.
struct TrayGeometry {
  float usableWidth = 9.0f;        // tray width minus its rowXOffset
  float gap = 0.5f;                // betweenFiguresDistance
  float height = 8.5f;             // tray height
  float twoRowCubeSize = 0.75f;    // size of one cube at the two-row scale
  float threeRowCubeSize = 0.55f;  // and at the three-row scale
};

struct ShapesRules {
  int maxBoardWidth = 8;
  int maxBoardHeight = 8;
  int blockSkinColours = 10;  // piece numbers select block skin colours
  int minPieceCubes = 2;
  int maxTrayRows = 3;  // the tray's height holds three rows
  TrayGeometry tray;
};

using Game::Shapes::RowInfo;

// The game's tray rules (Game::Shapes::TrayRows) over this geometry.
RowInfo GetRowInfo(const std::vector<float>& widths, const TrayGeometry& tray);
int CountRows(std::vector<float> widths, const TrayGeometry& tray);

// Everything that keeps a figure from being a good level: board fit, piece numbers, pieces of one cube,
// pieces or a shape in several parts, cells not covered exactly once, and the tray rules in the worst
// random order. Empty when the figure is fine.
std::vector<std::string> FigureProblems(const GatheredFigureConfig& figure, const ShapesRules& rules = {});

// The tray rows the figure's pieces need at worst, with the scale the game would choose.
int WorstTrayRows(const std::vector<FigurePiece>& pieces, const TrayGeometry& tray);

}  // namespace levelgen
