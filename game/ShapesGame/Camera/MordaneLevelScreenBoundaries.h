#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/world/Camera.h"
#include "game/Shared/ILevelProvider.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"

namespace Game::Shapes {

// The screen's extent along z on the plane lifted pieces travel in, measured once the camera has framed
// the board, so that a dragged piece can be kept below the top edge.
class MordaneLevelScreenBoundaries final : public engine::IInitializable {
 public:
  void Inject(std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<ILevelProvider> levels);

  void Initialize() override;
  // The z of the screen's bottom edge and of its top edge.
  engine::Vector2 MinMaxVertical() const { return minMaxVertical_; }
  void SaveBoundaries();
  // Where the camera's ray through the viewport point meets the plane y = -height; the ray's origin when
  // it runs along the plane.
  static engine::Vector3 PlanePoint(const engine::Camera& camera, engine::Vector3 viewport, float height);

 private:
  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  engine::Vector2 minMaxVertical_;
  engine::Subscription framed_;
};

}  // namespace Game::Shapes
