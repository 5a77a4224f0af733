#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"

namespace Game::Shapes {

class MordaneLevel;

// The shapes scene's camera rig: back at its starting position before every level, then framed on the
// built board through the game field's centre and the board's own offset.
class CameraSetup final : public Corvath::Core::InjectableViewProvider<CameraSetup> {
 public:
  void Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
              std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> gameField,
              std::shared_ptr<engine::SignalBus> signalBus);

  void SetInitialPosition(engine::Vector3 position) { initialPosition_ = position; }
  engine::Vector3 InitialPosition() const { return initialPosition_; }
  // The offset of the current level's board from its grid's centre.
  engine::Vector3 LevelOffset() const { return levelOffset_; }
  void MoveToInitialPosition();
  void SetCameraPosition();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> gameField_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Vector3 initialPosition_;
  engine::Vector3 levelOffset_;
  engine::Subscription starting_;
  engine::Subscription instantiated_;
};

}  // namespace Game::Shapes
