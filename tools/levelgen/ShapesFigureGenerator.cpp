/*
 * Builds random shapes figures whose pieces form one connected whole. In one attempt, TryOnce
 * grows random pieces, lets PlacePiece set them on a shared grid of piece indices, then cuts the
 * grid to the occupied box, swaps indices for colours and checks the result with FigureProblems.
 * Generate repeats whole attempts until one passes or the tries run out. The random draws come
 * from the caller's Rng, so adding, removing or reordering a draw changes the figures a seed
 * gives.
 */
#include "tools/levelgen/ShapesFigureGenerator.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace levelgen {

ShapesDifficulty ShapesDifficulty::ForLevel(int levelNumber, int levelCount) {
  if (levelNumber <= 1) {
    return ShapesDifficulty{2, 3, 3, 3};
  }
  // Progress from 0 to 1 over the list; pieces rise from 3 to 10, piece sizes from 2-4 to 3-6 cubes.
  const double progress = levelCount > 2 ? static_cast<double>(levelNumber - 2) / (levelCount - 2) : 1.0;
  // The piece count climbs faster than the list and stops at 10. Level 52 of 102 has progress 0.5
  // and eased 0.625, so 3 + int(4.875) = 7 pieces of 3 to 6 cubes.
  const double eased = std::min(1.0, progress * 1.25);
  ShapesDifficulty difficulty;
  difficulty.pieces = 3 + static_cast<int>(eased * 7.0 + 0.5);
  difficulty.minCubes = progress < 0.3 ? 2 : 3;
  difficulty.maxCubes = progress < 0.1 ? 4 : progress < 0.5 ? 5 : 6;
  return difficulty;
}

namespace {

constexpr int kGrid = 16;  // the working area; the figure is cut to its box afterwards

using Grid = std::vector<std::vector<int>>;

struct Box {
  // The limits start inverted so that the first Add sets all four edges. Within needs at least one
  // Add before it, or its subtraction overflows.
  int minX = std::numeric_limits<int>::max();
  int maxX = std::numeric_limits<int>::min();
  int minY = std::numeric_limits<int>::max();
  int maxY = std::numeric_limits<int>::min();
  void Add(int x, int y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  bool Within(int width, int height) const { return maxX - minX < width && maxY - minY < height; }
};

constexpr Cell kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A random connected piece grown cell by cell inside a span x span box.
std::vector<Cell> RandomPiece(int cubes, int span, Rng& rng) {
  std::vector<Cell> cells{{0, 0}};
  Box box;
  box.Add(0, 0);
  // Ends only when the piece is full, so cubes must not exceed span * span. A step onto the
  // piece's own cells or out of the box is dropped and drawn again.
  while (static_cast<int>(cells.size()) < cubes) {
    const Cell from = cells[static_cast<std::size_t>(rng.Below(static_cast<int>(cells.size())))];
    const Cell step = kSides[rng.Below(4)];
    const Cell next{from.x + step.x, from.y + step.y};
    Box grown = box;
    grown.Add(next.x, next.y);
    if (std::find(cells.begin(), cells.end(), next) == cells.end() && grown.Within(span, span)) {
      cells.push_back(next);
      box = grown;
    }
  }
  return cells;
}

bool Filled(const Grid& grid, int x, int y) {
  return x >= 0 && y >= 0 && x < kGrid && y < kGrid &&
         grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >= 0;
}

// The best place for a piece: touching the figure on as many sides as possible, inside the board.
bool PlacePiece(Grid& grid, Box& box, const std::vector<Cell>& piece, int pieceIndex, const ShapesRules& rules,
                Rng& rng) {
  int bestScore = -1;
  Cell bestOffset{};
  for (int ox = -4; ox < kGrid + 4; ++ox) {
    for (int oy = -4; oy < kGrid + 4; ++oy) {
      Box placed = box;
      int contacts = 0;
      bool fits = true;
      for (const auto& cell : piece) {
        const int x = cell.x + ox;
        const int y = cell.y + oy;
        if (x < 0 || y < 0 || x >= kGrid || y >= kGrid || Filled(grid, x, y)) {
          fits = false;
          break;
        }
        placed.Add(x, y);
        for (const auto side : kSides) {
          contacts += Filled(grid, x + side.x, y + side.y) ? 1 : 0;
        }
      }
      // Testing fits first matters: a first piece rejected at its first cell leaves placed without
      // a cell, which Within cannot take. Later pieces need a contact, which keeps the figure
      // connected.
      if (!fits || !placed.Within(rules.maxBoardWidth, rules.maxBoardHeight) || (pieceIndex > 0 && contacts == 0)) {
        continue;
      }
      // One more contact outweighs the random part: 3 contacts score 24 to 31, 4 score 32 to 39.
      // The draw only decides among places with equal contacts.
      const int score = contacts * 8 + rng.Below(8);
      if (score > bestScore) {
        bestScore = score;
        bestOffset = {ox, oy};
      }
    }
  }
  if (bestScore < 0) {
    return false;
  }
  for (const auto& cell : piece) {
    grid[static_cast<std::size_t>(cell.x + bestOffset.x)][static_cast<std::size_t>(cell.y + bestOffset.y)] = pieceIndex;
    box.Add(cell.x + bestOffset.x, cell.y + bestOffset.y);
  }
  return true;
}

}  // namespace

std::optional<GatheredFigureConfig> ShapesFigureGenerator::TryOnce(const std::string& id,
                                                                   const ShapesDifficulty& difficulty, Rng& rng) const {
  Grid grid(kGrid, std::vector<int>(kGrid, -1));
  Box box;
  for (int index = 0; index < difficulty.pieces; ++index) {
    const auto piece = RandomPiece(rng.Between(difficulty.minCubes, difficulty.maxCubes), difficulty.maxPieceSpan, rng);
    if (!PlacePiece(grid, box, piece, index, rules_, rng)) {
      return std::nullopt;
    }
  }
  // Distinct block colours for the pieces, in a random choice.
  std::vector<int> colours(static_cast<std::size_t>(rules_.blockSkinColours));
  std::iota(colours.begin(), colours.end(), 0);
  // The piece index picks from this list, so blockSkinColours must be at least the piece count.
  // Distinct numbers are what tell the pieces apart in the matrix.
  rng.Shuffle(colours);

  GatheredFigureConfig figure;
  figure.GatheredFigureId = id;
  // Both bounds are inclusive, and the columns come out equally long, as GatheredFigureFromJson
  // demands.
  for (int x = box.minX; x <= box.maxX; ++x) {
    std::vector<int> column;
    for (int y = box.minY; y <= box.maxY; ++y) {
      const int index = grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      column.push_back(index < 0 ? -1 : colours[static_cast<std::size_t>(index)]);
    }
    figure.FigureMatrix.push_back(std::move(column));
  }
  if (!FigureProblems(figure, rules_).empty()) {
    return std::nullopt;
  }
  return figure;
}

std::optional<GatheredFigureConfig> ShapesFigureGenerator::Generate(const std::string& id,
                                                                    const ShapesDifficulty& difficulty,
                                                                    Rng& rng) const {
  // The Rng runs on between attempts, so a new try continues the sequence instead of repeating the
  // failed one.
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (auto figure = TryOnce(id, difficulty, rng)) {
      return figure;
    }
  }
  return std::nullopt;
}

}  // namespace levelgen
