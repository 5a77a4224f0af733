#pragma once

#include <memory>
#include <optional>

#include "engine/di/Injection.h"
#include "game/InAppPurchases/Bundles/BundleSettings.h"
#include "game/Shared/LevelFlow/CornerPlacement.h"
#include "game/Shared/LevelFlow/LevelCornerPoints.h"

namespace Game::InAppPurchases {

// Finds the corner of the screen where the in-level bundle button leaves the level's content free: the
// level's outermost bottles or cubes on the main canvas, against the designer's placements of that mode.
class OpenBundleButtonPlacementDetector {
 public:
  using Inject =
      engine::Constructor<std::shared_ptr<LevelCornerPoints>, std::shared_ptr<OpenBundleButtonPlacementSettings>>;
  OpenBundleButtonPlacementDetector(std::shared_ptr<LevelCornerPoints> corners,
                                    std::shared_ptr<OpenBundleButtonPlacementSettings> settings)
      : corners_(std::move(corners)), settings_(std::move(settings)) {}
  virtual ~OpenBundleButtonPlacementDetector() = default;

  // The button's centre on the main canvas and its corner; none without a level on the canvas, or when every
  // placement overlaps the level.
  virtual std::optional<ChosenPlacement> GetPlacementOnLevel() const;

 private:
  std::shared_ptr<LevelCornerPoints> corners_;
  std::shared_ptr<OpenBundleButtonPlacementSettings> settings_;
};

}  // namespace Game::InAppPurchases
