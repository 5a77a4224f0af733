#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rect.h"
#include "game/JigsawPuzzle/GridSetupProvider.h"

namespace Game {

// One texture per cell of a picture's grid: [row][column], rows from the picture's bottom edge.
using ChipTextures = std::vector<std::vector<std::shared_ptr<const engine::FrameBuffer>>>;

class IChipTextureProvider {
 public:
  virtual ~IChipTextureProvider() = default;
  virtual ChipTextures GetChipsTextures(const std::string& gridSetupId) = 0;
};

// Cuts a picture into square tiles: the largest whole tile that fits the grid, from a centred crop.
class ChipTextureProvider final : public IChipTextureProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IGridSetupProvider>>;
  explicit ChipTextureProvider(std::shared_ptr<IGridSetupProvider> setups) : setups_(std::move(setups)) {}

  ChipTextures GetChipsTextures(const std::string& gridSetupId) override;

  static ChipTextures Cut(const engine::FrameBuffer& image, int columns, int rows);

 private:
  std::shared_ptr<IGridSetupProvider> setups_;
};

}  // namespace Game
