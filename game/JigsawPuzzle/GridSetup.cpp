/*
 * Reads a picture's grid setup, answers which cells hold a tile and computes where the picture is
 * cut. The tile size decides the crop, and the crop exists in two forms, counted from the bottom
 * or from the top of the image. The mask must be validated after loading, since HoldsTile reads
 * its rebuilt values and not the rows.
 */
#include "game/JigsawPuzzle/GridSetup.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace Game {

// Counts values, not cells: the rows {1, 2} and {2, 0} give 3.
int GridSetup::TilesAmount() const {
  std::set<int> values;
  for (const Shapes::FigureMatrix::Row& row : matrix.rows) values.insert(row.row.begin(), row.row.end());
  return static_cast<int>(values.size());
}

// values[x][y] = rows[y].row[x]: the value at first index y, second index x is rows[x].row[y].
bool GridSetup::HoldsTile(int x, int y) const {
  const auto& values = matrix.values;
  // A cell outside the mask holds no tile, so a mask smaller than the grid is allowed.
  if (y < 0 || x < 0 || static_cast<std::size_t>(y) >= values.size()) return false;
  const std::vector<int>& column = values[static_cast<std::size_t>(y)];
  return static_cast<std::size_t>(x) < column.size() && column[static_cast<std::size_t>(x)] != 0;
}

std::vector<ChipPosition> GridSetup::TilePositions() const {
  std::vector<ChipPosition> positions;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (HoldsTile(x, y)) positions.push_back({x, y});
    }
  }
  return positions;
}

void GridSetup::CheckSquare() const {
  // A 0 x 0 grid is square but is refused too.
  if (width == height && width > 0) return;
  throw std::invalid_argument("The grid setup '" + id + "' is " + std::to_string(width) + " x " +
                              std::to_string(height) + ": only square grids can be cut into tiles");
}

int JigsawTileSize(int imageWidth, int imageHeight, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return 0;
  // For an image 801 wide and 1000 high with a 3 x 3 grid: min(333, 267) = 267.
  return std::min(imageHeight / rows, imageWidth / columns);
}

engine::PixelBounds JigsawCenteredCrop(int imageWidth, int imageHeight, int columns, int rows) {
  const int tile = JigsawTileSize(imageWidth, imageHeight, columns, rows);
  const int cropWidth = tile * columns;
  const int cropHeight = tile * rows;
  // In that example the crop is 801 x 801, so x0 is 0 and y0 is 199 * 0.5 = 99.5, rounded to 100.
  const int x0 = static_cast<int>(std::nearbyint((imageWidth - cropWidth) * 0.5));
  const int y0 = static_cast<int>(std::nearbyint((imageHeight - cropHeight) * 0.5));
  return {x0, y0, x0 + cropWidth, y0 + cropHeight};
}

engine::PixelBounds JigsawCropFromTop(int imageWidth, int imageHeight, int columns, int rows) {
  const engine::PixelBounds crop = JigsawCenteredCrop(imageWidth, imageHeight, columns, rows);
  // Flipping swaps the edges: rows 100 to 901 from the bottom become 99 to 900 from the top.
  return {crop.x0, imageHeight - crop.y1, crop.x1, imageHeight - crop.y0};
}

void from_json(const nlohmann::json& json, GridSetup& setup) {
  setup.id = json.value("id", setup.id);
  setup.width = json.value("width", setup.width);
  setup.height = json.value("height", setup.height);
  setup.image = json.value("image", setup.image);
  setup.fullImage = json.value("fullImage", setup.fullImage);
  // Cleared first, so reading into a used setup does not append to its old rows. The other fields
  // keep their value when their key is absent.
  setup.matrix = {};
  if (const auto matrix = json.find("matrix"); matrix != json.end() && matrix->contains("rows")) {
    for (const nlohmann::json& row : matrix->at("rows")) {
      setup.matrix.rows.push_back({row.value("row", std::vector<int>{})});
    }
  }
  setup.matrix.width = setup.width;
  setup.matrix.height = setup.height;
  // Comes last, once the rows and both sizes are in place.
  setup.matrix.OnValidate();
}

}  // namespace Game
