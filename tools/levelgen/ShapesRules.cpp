/*
 * Checks a shapes figure in stages and gathers one readable message for each broken rule it meets.
 * The board check runs first and ends the run on a failure, because the later steps index the
 * matrix by the figure's size. Cover and piece checks then both run, so one call can report
 * several problems, and the tray check follows only if nothing was found. Row fitting and the
 * choice of scale are left to the game's TrayRows, so the tool and the game count by the same
 * code.
 */
#include "tools/levelgen/ShapesRules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace levelgen {

using Game::Shapes::TrayRows;

RowInfo GetRowInfo(const std::vector<float>& widths, const TrayGeometry& tray) {
  return TrayRows::GetRowInfo(widths, tray.usableWidth, tray.gap);
}

int CountRows(std::vector<float> widths, const TrayGeometry& tray) {
  return TrayRows::CountRows(std::move(widths), tray.usableWidth, tray.gap);
}

namespace {

// Keeps the order of the pieces, which matters to the caller that chooses the scale.
std::vector<float> Widths(const std::vector<FigurePiece>& pieces, float cubeSize) {
  std::vector<float> widths;
  for (const auto& piece : pieces) {
    widths.push_back(static_cast<float>(piece.Width()) * cubeSize);
  }
  return widths;
}

// The scale is chosen from the widths at the two-row size, in the order the pieces are passed, so
// they must still be in build order here.
float ChosenCubeSize(const std::vector<FigurePiece>& pieces, const TrayGeometry& tray) {
  const auto scale = TrayRows::ChooseScale(Widths(pieces, tray.twoRowCubeSize), tray.usableWidth, tray.gap);
  return scale == Game::Shapes::TrayScale::ThreeRows ? tray.threeRowCubeSize : tray.twoRowCubeSize;
}

// A flood fill over cells that share an edge; diagonal neighbours do not join. Cells (0,0), (1,0)
// and (1,2) make two components, and an empty list makes none.
int CountComponents(const std::vector<Cell>& cells) {
  std::vector<bool> seen(cells.size(), false);
  int components = 0;
  for (std::size_t startIndex = 0; startIndex < cells.size(); ++startIndex) {
    if (seen[startIndex]) {
      continue;
    }
    ++components;
    std::vector<std::size_t> stack{startIndex};
    seen[startIndex] = true;
    while (!stack.empty()) {
      const Cell cell = cells[stack.back()];
      stack.pop_back();
      for (std::size_t other = 0; other < cells.size(); ++other) {
        const int distance = std::abs(cells[other].x - cell.x) + std::abs(cells[other].y - cell.y);
        if (!seen[other] && distance == 1) {
          // Marked when pushed, not when popped, so that a cell reached from two neighbours goes
          // on the stack once.
          seen[other] = true;
          stack.push_back(other);
        }
      }
    }
  }
  return components;
}

std::string PieceName(const FigurePiece& piece) { return "piece " + std::to_string(piece.number); }

void CheckBoard(const GatheredFigureConfig& figure, const ShapesRules& rules, std::vector<std::string>& problems) {
  // First what the game itself refuses, then the board the levels are made for.
  if (auto problem = Game::Shapes::FigureGrid::Problem(figure.FigureMatrix)) {
    problems.push_back(*problem);
    return;
  }
  if (figure.Width() > rules.maxBoardWidth || figure.Height() > rules.maxBoardHeight) {
    problems.push_back("the figure is " + std::to_string(figure.Width()) + " x " + std::to_string(figure.Height()) +
                       ", larger than the board's " + std::to_string(rules.maxBoardWidth) + " x " +
                       std::to_string(rules.maxBoardHeight));
  }
}

void CheckCover(const GatheredFigureConfig& figure, const std::vector<FigurePiece>& pieces,
                std::vector<std::string>& problems) {
  // Lay the pieces down again on an empty board: every filled cell must be met exactly once.
  std::vector<std::vector<int>> covered(static_cast<std::size_t>(figure.Width()),
                                        std::vector<int>(static_cast<std::size_t>(figure.Height()), 0));
  std::vector<Cell> shape;
  for (const auto& piece : pieces) {
    for (const auto& cell : piece.cells) {
      ++covered[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
      shape.push_back(cell);
    }
  }
  for (int x = 0; x < figure.Width(); ++x) {
    for (int y = 0; y < figure.Height(); ++y) {
      const bool filled = figure.FigureMatrix[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >= 0;
      // A negative value is an empty cell and must be met by no piece, so this finds gaps,
      // overlaps and cubes lying outside the shape alike.
      if (covered[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != (filled ? 1 : 0)) {
        problems.push_back("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is not covered exactly once");
      }
    }
  }
  // All pieces count together here: two sound pieces with an empty column between them pass the
  // check of each piece and fail this one.
  if (!shape.empty() && CountComponents(shape) != 1) {
    problems.push_back("the figure falls apart into several shapes");
  }
}

void CheckPieces(const std::vector<FigurePiece>& pieces, const ShapesRules& rules, std::vector<std::string>& problems) {
  if (pieces.size() < 2) {
    problems.push_back("the figure has fewer than two pieces");
  }
  for (const auto& piece : pieces) {
    // Piece numbers start at 0, so with 10 colours the last usable number is 9.
    if (piece.number >= rules.blockSkinColours) {
      problems.push_back(PieceName(piece) + " has no colour in a block skin of " +
                         std::to_string(rules.blockSkinColours) + " colours");
    }
    if (static_cast<int>(piece.cells.size()) < rules.minPieceCubes) {
      problems.push_back(PieceName(piece) + " has fewer than " + std::to_string(rules.minPieceCubes) + " cubes");
    }
    if (CountComponents(piece.cells) != 1) {
      problems.push_back(PieceName(piece) + " is made of cells that do not touch");
    }
  }
}

void CheckTray(const std::vector<FigurePiece>& pieces, const ShapesRules& rules, std::vector<std::string>& problems) {
  const auto& tray = rules.tray;
  for (const auto& piece : pieces) {
    // Measured at the larger, two-row size, whatever scale is chosen later: a piece 8 cubes wide
    // takes 8 * 0.75 = 6 of the 9 units.
    if (!TrayRows::FitsARow(static_cast<float>(piece.Width()) * tray.twoRowCubeSize, tray.usableWidth)) {
      problems.push_back(PieceName(piece) + " is wider than a tray row");
    }
  }
  // The list is empty on entry, so an entry now means a piece too wide for a row, and the row
  // count below assumes that each piece fits.
  if (!problems.empty()) {
    return;
  }
  const int rows = WorstTrayRows(pieces, tray);
  if (rows > rules.maxTrayRows) {
    problems.push_back("the pieces need " + std::to_string(rows) + " tray rows in the worst order (at most " +
                       std::to_string(rules.maxTrayRows) + ")");
  }
  // The same pieces in the same order give the same scale WorstTrayRows used, so rows and height
  // belong together.
  const float cubeSize = ChosenCubeSize(pieces, tray);
  int tallest = 0;
  for (const auto& piece : pieces) {
    tallest = std::max(tallest, piece.Height());
  }
  // At worst every row is as deep as the tallest piece.
  const float rowHeight = static_cast<float>(tallest) * cubeSize;
  if (TrayRows::NeededHeight(rows, rowHeight, tray.gap) > tray.height) {
    problems.push_back("the tray rows are taller than the tray");
  }
}

}  // namespace

// Six pieces 4 cubes wide are 3 units each at the two-row size and fit two to a row, three rows in
// all. That shrinks them to 2.2 units, three to a row (7.6 of 9), and the result is 2 rows.
int WorstTrayRows(const std::vector<FigurePiece>& pieces, const TrayGeometry& tray) {
  // Every row takes as many pieces as the first row of the random order holds; the widest pieces
  // first give the fewest.
  auto widths = Widths(pieces, ChosenCubeSize(pieces, tray));
  // Sorting comes after the scale is chosen, since the new order could change that choice.
  std::sort(widths.begin(), widths.end(), std::greater<>());
  // No pieces would give 0 here and a division by zero below, so the list must not be empty;
  // FigureProblems gets this far only with two or more pieces.
  const int perRow = GetRowInfo(widths, tray).FiguresAmount;
  // Rounds up: 7 pieces at 3 per row give (7 + 2) / 3 = 3 rows.
  return (static_cast<int>(widths.size()) + perRow - 1) / perRow;
}

std::vector<std::string> FigureProblems(const GatheredFigureConfig& figure, const ShapesRules& rules) {
  std::vector<std::string> problems;
  CheckBoard(figure, rules, problems);
  if (!problems.empty()) {
    return problems;
  }
  const auto pieces = PiecesOf(figure);
  CheckCover(figure, pieces, problems);
  CheckPieces(pieces, rules, problems);
  if (problems.empty()) {
    CheckTray(pieces, rules, problems);
  }
  return problems;
}

}  // namespace levelgen
