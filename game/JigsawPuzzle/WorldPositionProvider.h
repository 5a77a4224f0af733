#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/math/Vector.h"
#include "game/JigsawPuzzle/GridSetupProvider.h"
#include "game/JigsawPuzzle/JigsawSettings.h"

namespace Game {

// [row][column] world positions of a picture's cells, relative to the picture.
using ChipWorldPositions = std::vector<std::vector<engine::Vector3>>;

class IWorldPositionProvider {
 public:
  virtual ~IWorldPositionProvider() = default;
  virtual void UpdateGridInfo(const std::string& gridSetupId) = 0;
  virtual ChipWorldPositions GetChipsToWorldPositions() const = 0;
  // Left-top, right-top, left-bottom, right-bottom around the grid's centre.
  virtual std::vector<engine::Vector3> GetFieldExtremePoints() const = 0;
};

// Lays the grid of the current setup out in the x-z plane, centred on the field's start position.
class WorldPositionProvider final : public IWorldPositionProvider {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IGridSetupProvider>, std::shared_ptr<JigsawFieldSettingsData>>;
  WorldPositionProvider(std::shared_ptr<IGridSetupProvider> setups, std::shared_ptr<JigsawFieldSettingsData> field)
      : setups_(std::move(setups)), field_(std::move(field)) {}

  void UpdateGridInfo(const std::string& gridSetupId) override;
  ChipWorldPositions GetChipsToWorldPositions() const override;
  std::vector<engine::Vector3> GetFieldExtremePoints() const override;
  engine::Vector3 GetChipToWorldPosition(int xValue, int yValue) const;
  engine::Vector3 GetChipStartPosition() const { return start_; }
  float LevelWidth() const { return indention_.x * static_cast<float>(width_ - 1); }
  float LevelHeight() const { return indention_.z * static_cast<float>(height_ - 1); }

 private:
  std::shared_ptr<IGridSetupProvider> setups_;
  std::shared_ptr<JigsawFieldSettingsData> field_;
  int width_ = 0;
  int height_ = 0;
  engine::Vector3 centre_;
  engine::Vector3 indention_;
  engine::Vector3 start_;
};

}  // namespace Game
