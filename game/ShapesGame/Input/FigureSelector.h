#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/UiEvent.h"
#include "engine/world/Camera.h"
#include "game/Shared/LevelFlow/LevelViewProvider.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/ShapesGame/Animation/FigureAnimation.h"
#include "game/ShapesGame/Animation/FigureScaler.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"

namespace Game::Shapes {

class Figure;
class MordaneLevel;

// Holds the piece in the player's hand from pick to drop, and decides the drop: into the board (sending
// back what it covers) or back to the tray.
class FigureSelector {
 public:
  static constexpr float PointerRayLength = 100;

  // The game sounds are taken when bound: otherwise picking a piece is silent.
  void Inject(std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<FigureScaler> scaler,
              std::shared_ptr<FigureAnimation> animation, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<ILevelViewProvider<MordaneLevel>> view, std::shared_ptr<MordaneLayersProvider> layers,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds);

  Figure* SelectedFigure() const { return selected_.Get(); }
  bool IsFigureSelected() const { return SelectedFigure() != nullptr; }
  engine::Vector3 TargetPosition() const { return targetPosition_; }
  void SetTargetPosition(engine::Vector3 target) { targetPosition_ = target; }

  // A piece under the point, or the nearest cube within the radius of where the ray meets the background.
  void TryGetFigure(engine::Vector2 screenPoint, const engine::Camera& camera, float clickRadius,
                    const engine::Tween& correctHologram);
  void SelectFigure(Figure& figure, engine::Vector3 point, const engine::Tween& correctHologram);
  // The drop; the selection is cleared whatever the outcome.
  void DeselectFigure();
  // Sends a held piece back to the tray, as when input is taken away mid-drag.
  void ReturnHeldFigure();
  engine::Sequence PutOnPlaceFigure(Figure& figure);
  engine::Sequence PutInHoleFigure(Figure& figure, const FigureSnapState& landing);
  void PutOnPlaceFiguresUnder(Figure& figure);

  engine::UiEvent<Figure&>& OnFigureSelected() { return figureSelected_; }
  engine::UiEvent<>& OnFigurePlacedInHole() { return placedInHole_; }

 private:
  void CompleteLift();
  bool IsRowsOdd() const;
  bool IsColumnsOdd() const;

  std::shared_ptr<AnimationsSettingsData> settings_;
  std::shared_ptr<FigureScaler> scaler_;
  std::shared_ptr<FigureAnimation> animation_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelViewProvider<MordaneLevel>> view_;
  std::shared_ptr<MordaneLayersProvider> layers_;
  std::vector<std::shared_ptr<MordaneGameSounds>> sounds_;
  engine::WeakRef<Figure> selected_;
  engine::Vector3 targetPosition_;
  std::optional<engine::Sequence> selectionSequence_;
  engine::UiEvent<Figure&> figureSelected_;
  engine::UiEvent<> placedInHole_;
};

}  // namespace Game::Shapes
