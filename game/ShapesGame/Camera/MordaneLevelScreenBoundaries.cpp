#include "game/ShapesGame/Camera/MordaneLevelScreenBoundaries.h"

#include <cmath>

#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void MordaneLevelScreenBoundaries::Inject(std::shared_ptr<AnimationsSettingsData> settings,
                                          std::shared_ptr<engine::SignalBus> signalBus,
                                          std::shared_ptr<ILevelProvider> levels) {
  settings_ = std::move(settings);
  signalBus_ = std::move(signalBus);
  levels_ = std::move(levels);
}

// Measured after the framing: measuring at the level start read the screen from the camera's starting
// position, and the limit then missed the top edge by the framing's shift.
void MordaneLevelScreenBoundaries::Initialize() {
  framed_ = signalBus_->Subscribe<CameraPositionTweaked>([this] { SaveBoundaries(); });
}

void MordaneLevelScreenBoundaries::SaveBoundaries() {
  if (levels_->CurrentMode() != GameMode::Mordane) return;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const float height = settings_->moveUpHeight;
  minMaxVertical_ = {PlanePoint(*camera, {0, 0, 0}, height).z, PlanePoint(*camera, {1, 1, 1}, height).z};
}

engine::Vector3 MordaneLevelScreenBoundaries::PlanePoint(const engine::Camera& camera, engine::Vector3 viewport,
                                                         float height) {
  const engine::Ray ray = camera.ViewportPointToRay(viewport);
  const float along = ray.direction.y;
  if (std::abs(along) < 1e-6f) return ray.origin;
  const float t = (-ray.origin.y - height) / along;
  return ray.origin + ray.direction * t;
}

}  // namespace Game::Shapes
