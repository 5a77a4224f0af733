#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/render/SpriteLibrary.h"
#include "game/JigsawPuzzle/ChipTextureProvider.h"
#include "game/JigsawPuzzle/JigsawPuzzleConfigs.h"
#include "game/JigsawPuzzle/JigsawPuzzleFactory.h"
#include "game/JigsawPuzzle/WorldPositionProvider.h"

namespace Game {

// Makes the tiles of the current picture: one per cell of its mask, numbered 1..N row by row, each showing
// its piece of the picture once open. The pieces are sprites of the sprite store until the gallery closes.
class ChipCreator {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IJigsawPuzzleFactory>, std::shared_ptr<IGridSetupProvider>,
                                     std::shared_ptr<IChipTextureProvider>, std::shared_ptr<IWorldPositionProvider>,
                                     std::shared_ptr<engine::SpriteLibrary>>;
  ChipCreator(std::shared_ptr<IJigsawPuzzleFactory> factory, std::shared_ptr<IGridSetupProvider> setups,
              std::shared_ptr<IChipTextureProvider> textures, std::shared_ptr<IWorldPositionProvider> positions,
              std::shared_ptr<engine::SpriteLibrary> sprites)
      : factory_(std::move(factory)),
        setups_(std::move(setups)),
        textures_(std::move(textures)),
        positions_(std::move(positions)),
        sprites_(std::move(sprites)) {}

  std::vector<Chip*> CreatePuzzleChips(const PuzzleConfig& puzzleConfig, JigsawPuzzleParent& puzzleParent);
  std::vector<ChipPosition> GetAllChipsPositions(const std::string& gridSetupId) const;
  // Lets the sprite store go of every piece cut; nothing when none was.
  void DestroyChipTextures();
  // The sprite name of a cut piece.
  static std::string ChipSpriteName(const std::string& gridSetupId, int row, int column);

 private:
  Chip& CreateChip(JigsawPuzzleParent& puzzleParent, const ChipPosition& chipPosition, const std::string& texture,
                   engine::Vector3 chipToWorldPosition);
  void AddChipSprites(const std::string& gridSetupId, const ChipTextures& textures);

  std::shared_ptr<IJigsawPuzzleFactory> factory_;
  std::shared_ptr<IGridSetupProvider> setups_;
  std::shared_ptr<IChipTextureProvider> textures_;
  std::shared_ptr<IWorldPositionProvider> positions_;
  std::shared_ptr<engine::SpriteLibrary> sprites_;
  std::int32_t counter_ = 0;
  std::vector<std::vector<std::string>> levelTextures_;
};

}  // namespace Game
