/*
 * Turns a puzzle's configuration into tiles: it cuts the picture, stores each piece as a named
 * sprite and creates a chip for each masked cell. Pieces are cut for the whole grid, while chips
 * exist only where the mask holds a tile. The names in `levelTextures_` link the two and record
 * what must be removed later.
 */
#include "game/JigsawPuzzle/ChipCreator.h"

namespace Game {

std::string ChipCreator::ChipSpriteName(const std::string& gridSetupId, int row, int column) {
  // Row 0, column 2 of setup "A" gives "JigsawChip/A/0_2".
  return "JigsawChip/" + gridSetupId + "/" + std::to_string(row) + "_" + std::to_string(column);
}

std::vector<ChipPosition> ChipCreator::GetAllChipsPositions(const std::string& gridSetupId) const {
  return setups_->GetGridSetup(gridSetupId)->TilePositions();
}

std::vector<Chip*> ChipCreator::CreatePuzzleChips(const PuzzleConfig& puzzleConfig, JigsawPuzzleParent& puzzleParent) {
  // Restarts the numbering, so each picture's first tile is 1.
  counter_ = 0;
  std::vector<Chip*> chips;
  const std::string& setupId = puzzleConfig.GridSetupId;
  // Must precede GetChipsToWorldPositions, which takes no setup and relies on the one given here.
  positions_->UpdateGridInfo(setupId);
  const std::vector<ChipPosition> cells = GetAllChipsPositions(setupId);
  const ChipTextures textures = textures_->GetChipsTextures(setupId);
  AddChipSprites(setupId, textures);
  const ChipWorldPositions world = positions_->GetChipsToWorldPositions();
  const engine::Vector3 origin = puzzleParent.GetTransform().Position();
  for (const ChipPosition& cell : cells) {
    const auto row = static_cast<std::size_t>(cell.Y);
    const auto column = static_cast<std::size_t>(cell.X);
    // Both tables are indexed by row first, so Y comes before X; the parent's position moves the
    // grid to where the puzzle stands.
    chips.push_back(&CreateChip(puzzleParent, cell, levelTextures_[row][column], world[row][column] + origin));
  }
  return chips;
}

Chip& ChipCreator::CreateChip(JigsawPuzzleParent& puzzleParent, const ChipPosition& chipPosition,
                              const std::string& texture, engine::Vector3 chipToWorldPosition) {
  Chip& chip = factory_->CreateChip(&puzzleParent.GetTransform());
  chip.Initialize(++counter_, chipPosition, chipToWorldPosition, texture);
  return chip;
}

void ChipCreator::AddChipSprites(const std::string& gridSetupId, const ChipTextures& textures) {
  // Runs before the adding: cutting the same setup again gives the same names, and a later removal
  // would take the new pieces.
  DestroyChipTextures();
  for (std::size_t r = 0; r < textures.size(); ++r) {
    std::vector<std::string>& names = levelTextures_.emplace_back();
    for (std::size_t c = 0; c < textures[r].size(); ++c) {
      const std::shared_ptr<const engine::FrameBuffer>& pixels = textures[r][c];
      names.push_back(ChipSpriteName(gridSetupId, static_cast<int>(r), static_cast<int>(c)));
      sprites_->Add({names.back(), pixels, pixels->Bounds(), {}, std::nullopt});
    }
  }
}

void ChipCreator::DestroyChipTextures() {
  for (const std::vector<std::string>& row : levelTextures_) {
    for (const std::string& name : row) sprites_->Remove(name);
  }
  levelTextures_.clear();
}

}  // namespace Game
