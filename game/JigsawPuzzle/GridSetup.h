#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/FrameBuffer.h"
#include "engine/render/Rect.h"
#include "game/ShapesGame/Rules/FigureMatrix.h"

namespace Game {

// A column and row of a picture's grid, both from 0; rows count from the picture's bottom edge.
struct ChipPosition {
  int X = 0;
  int Y = 0;

  bool Equals(const ChipPosition& position) const { return X == position.X && Y == position.Y; }
  bool operator==(const ChipPosition&) const = default;
  std::string ToString() const { return "{ X: " + std::to_string(X) + " Y: " + std::to_string(Y) + " }"; }
  void UpdatePosition(const ChipPosition& position) { *this = position; }
  ChipPosition Copy() const { return *this; }
};

// How one picture is cut: a square grid, the mask of the cells that hold a tile, the picture to cut (its
// resource path) and the sprite of the whole picture. Stored at "JigsawPuzzle/" + id.
struct GridSetup {
  std::string id = "GridSetup_";
  int width = 3;
  int height = 3;
  Shapes::FigureMatrix matrix;
  std::string image;
  std::string fullImage;
  // The decoded picture; set by the loader.
  std::shared_ptr<const engine::FrameBuffer> imagePixels;

  // The distinct values of the mask's rows (0 among them when present).
  int TilesAmount() const;
  // Whether the cell holds a tile: the mask's value at first index `y`, second index `x` is not 0.
  bool HoldsTile(int x, int y) const;
  // The cells holding a tile, row by row from row 0, each row from column 0.
  std::vector<ChipPosition> TilePositions() const;
  // std::invalid_argument naming the setup when its grid is not square.
  void CheckSquare() const;
};

// The side of the largest square tile of which a grid fits the image: min(H div rows, W div columns).
int JigsawTileSize(int imageWidth, int imageHeight, int columns, int rows);
// The crop of whole tiles centred on the image, its origin counted from the image's lower-left corner, halves
// rounded to the even neighbour.
engine::PixelBounds JigsawCenteredCrop(int imageWidth, int imageHeight, int columns, int rows);
// The same crop with its rows counted from the image's top, as the pixels are stored.
engine::PixelBounds JigsawCropFromTop(int imageWidth, int imageHeight, int columns, int rows);

// Reads the asset's fields; the mask takes the setup's width and height and is rebuilt.
void from_json(const nlohmann::json& json, GridSetup& setup);

}  // namespace Game
