/*
 * Moves the camera rig in answer to two signals: LevelStarting puts it back at its initial
 * position, and GatheredFigureInstantiated shifts it to frame the new board. The shift is
 * relative, so the reset has to come between two framings or their shifts add up.
 */
#include "game/ShapesGame/Camera/CameraSetup.h"

#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void CameraSetup::Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
                         std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> gameField,
                         std::shared_ptr<engine::SignalBus> signalBus) {
  view_ = std::move(view);
  gameField_ = std::move(gameField);
  signalBus_ = std::move(signalBus);
}

void CameraSetup::Start() {
  starting_ = signalBus_->Subscribe<LevelStarting>([this] { MoveToInitialPosition(); });
  instantiated_ = signalBus_->Subscribe<GatheredFigureInstantiated>([this] { SetCameraPosition(); });
}

void CameraSetup::OnDestroy() {
  // The handlers capture this, so both subscriptions are dropped before the rig goes away.
  starting_ = {};
  instantiated_ = {};
}

void CameraSetup::MoveToInitialPosition() { GetTransform().SetPosition(initialPosition_); }

void CameraSetup::SetCameraPosition() {
  const MordaneLevel* level = view_->Level();
  GatheredFigure* gathered = level ? level->InstantiatedGatheredFigure() : nullptr;
  if (gathered == nullptr || gathered->GridRoot() == nullptr) return;
  const GameFieldBoundaries* field = gameField_->Instance();
  const engine::Vector3 f = field ? field->GetCenter() : engine::Vector3{};
  const engine::Vector3 g = gathered->GridRoot()->GetBounds().center;
  const engine::Vector3 p = gathered->GetTransform().Position();
  // With the board at (2, 0, 4) and its grid centred on x 3, z 4, the offset is (-1, 0, 0). The
  // board's height goes in whole.
  levelOffset_ = {p.x - g.x, p.y, p.z - g.z};
  GetTransform().SetPosition(GetTransform().Position() - engine::Vector3{f.x, 0, f.z} - levelOffset_);
  // Fired after the move, because MordaneLevelScreenBoundaries measures the screen from the framed
  // camera.
  signalBus_->Fire<CameraPositionTweaked>();
}

}  // namespace Game::Shapes
