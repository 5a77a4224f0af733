#include "game/JigsawPuzzle/ChipTextureProvider.h"

#include <cstring>

namespace Game {
namespace {

// A copy of the block whose top-left pixel (rows top to bottom) is (left, top).
std::shared_ptr<const engine::FrameBuffer> CopyJigsawBlock(const engine::FrameBuffer& image, int left, int top,
                                                           int size) {
  auto block = std::make_shared<engine::FrameBuffer>(size, size);
  for (int y = 0; y < size; ++y) {
    std::memcpy(block->Row(y), image.Row(top + y) + static_cast<std::size_t>(left) * 4,
                static_cast<std::size_t>(size) * 4);
  }
  return block;
}

}  // namespace

ChipTextures ChipTextureProvider::GetChipsTextures(const std::string& gridSetupId) {
  const std::shared_ptr<const GridSetup> setup = setups_->GetGridSetup(gridSetupId);
  setup->CheckSquare();
  return Cut(*setup->imagePixels, setup->width, setup->height);
}

ChipTextures ChipTextureProvider::Cut(const engine::FrameBuffer& image, int columns, int rows) {
  const int tile = JigsawTileSize(image.Width(), image.Height(), columns, rows);
  // The buffer's rows run from the top; tile rows count from the bottom.
  const engine::PixelBounds crop = JigsawCropFromTop(image.Width(), image.Height(), columns, rows);
  const int cropTop = crop.y0;
  ChipTextures textures(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int top = cropTop + (rows - 1 - r) * tile;
      textures[static_cast<std::size_t>(r)].push_back(CopyJigsawBlock(image, crop.x0 + c * tile, top, tile));
    }
  }
  return textures;
}

}  // namespace Game
