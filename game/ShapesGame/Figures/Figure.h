#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "framework/Scripts/Utils/SubscriberList.h"
#include "game/ShapesGame/Figures/FigureShining.h"
#include "game/ShapesGame/Figures/InjectedComponent.h"
#include "game/ShapesGame/Figures/WeakList.h"
#include "game/ShapesGame/Rules/FigureState.h"
#include "game/ShapesGame/Rules/SnapRules.h"
#include "game/ShapesGame/Settings/AnimationsSettingsData.h"
#include "game/ShapesGame/Settings/MordaneFigureSnapSettings.h"

namespace Game {
class FigureBounds;
}

namespace Game::Shapes {

class Cube;
class GatheredFigure;
class HintFigure;

// One piece: its cubes built in their solved cells, its state, its tray place, and the geometry that
// decides where a dragged piece may land. The rules themselves (lattice, choice, alignment) are plain
// (SnapLattice); this component feeds them world positions.
class Figure final : public Injected<Figure> {
 public:
  using MoveUpListener = std::function<void(Figure&)>;

  void Inject(std::shared_ptr<AnimationsSettingsData> animationsSettings, std::shared_ptr<FigureShining> shining,
              std::shared_ptr<MordaneFigureSnapSettings> snapSettings);

  // Set by the template.
  void SetRoots(engine::Transform* cubesRoot, engine::Transform* hologramRoot);

  // The cubes below the piece in hierarchy order, and its bounds.
  void Initialize();

  // The live cubes in hierarchy order.
  std::vector<Cube*> Cubes() const { return cubes_.Live(); }
  FigureState GetFigureState() const { return figureState_; }
  void SetFigureState(FigureState state) {
    figureState_ = state;
    landing_.reset();
  }
  // Where the piece comes to rest: the place of its accepted drop while it still glides and sinks there,
  // otherwise where it stands.
  engine::Vector3 RestingPosition() const;
  engine::Vector3 InitialPosition() const { return initialPosition_; }
  void SetInitialPosition(engine::Vector3 position) { initialPosition_ = position; }
  FigureBounds* Bounds() const { return figureBounds_.Get(); }
  engine::Transform* CubesRootTransform() const { return cubesRoot_.Get(); }
  engine::Transform* HologramRootTransform() const { return hologramRoot_.Get(); }
  HintFigure* GetHintFigure() const { return hintFigure_.Get(); }
  void SetHintFigure(HintFigure* hint);
  // The cubes root's local position.
  engine::Vector3 GetOffset() const;
  // A listener may remove itself (or another) while the lift is told.
  Corvath::Utils::SubscriberList<MoveUpListener>::Id AddMoveUpListener(MoveUpListener listener) {
    return moveUpListeners_.Add(std::move(listener));
  }
  void RemoveMoveUpListener(Corvath::Utils::SubscriberList<MoveUpListener>::Id id) { moveUpListeners_.Remove(id); }

  void SetActiveHologram(bool isActive);
  bool IsActiveHologram() const;
  float GetBottomCubeZ() const { return GetOffset().z; }
  // Puts the piece there and makes it its tray place.
  void SetFigureInPosition(engine::Vector3 position);
  void SetFigureInPositionWithoutOffset(engine::Vector3 position) { SetFigureInPosition(position); }
  void DisableColliders();
  void EnableColliders();
  void PlaySparks();
  void ChangeShiningSmoothly();
  // Drops the cube; the piece goes with its last one.
  void RemoveCube(Cube& cube);
  // The render queue of every cube's shared material: 3002 while held, 3000 otherwise.
  void IncreaseRenderQueue();
  void DecreaseRenderQueue();

  engine::Sequence MoveUpFigure(float height, float time, engine::Ease ease);
  engine::Sequence Move(engine::Vector3 direction, float time, engine::Ease ease);
  engine::Sequence PutOnPlaceFigure(float time);
  // Follows InitialPosition even while it moves, and ends exactly on it.
  engine::Tween AdaptiveMove(float duration);
  engine::Sequence MoveToSnapPosition(const FigureSnapState& state, bool isRowsOdd, bool isColumnsOdd);
  engine::Sequence PutInHoleFigure(const FigureSnapState& state);
  void SnapHologram(bool isRowsOdd, bool isColumnsOdd, const FigureSnapState& state);

  // Outside the drag flow: the piece, or its hologram at -0.5, aligned by its first cube.
  void SnapFigure(bool isRowsOdd, bool isColumnsOdd);
  void SnapFigure();
  void SnapHologram();
  // Moves the piece by minus its cubes root's local position times its x scale.
  void ApplyOffset();
  // The cubes' world (x, z), and their aligned cell centres.
  std::vector<engine::Vector2> GetCubesCoordinates() const;
  std::vector<engine::Vector2> GetSnappedCubesCoordinates() const;
  // The cubes whose x and z both lie less than 0.5 from one of the points.
  std::vector<Cube*> GetCubesByCoords(const std::vector<engine::Vector2>& coords) const;
  // True when below no aligned cell centre a ray meets the background or a piece.
  bool CanSnappedBePutInHole(std::uint32_t backgroundLayer, std::uint32_t figuresLayer) const;
  static engine::Vector3 SnapToCorrectHeightForRaycast(engine::Vector3 position);

  // Where the piece and its cubes stand now.
  FigurePlacement Placement() const;
  // The nearest lattice place where every cube has a board cell below (a ray on the grid layer).
  bool CanBePutInHole(std::uint32_t gridLayer, FigureSnapState& suitableState) const;
  bool CanBePutInHole(const ICellBelow& cells, FigureSnapState& suitableState) const;
  // Every other piece lying under this one where it stands, once each, in the order the rays meet them.
  std::vector<Figure*> TryGetFiguresUnder(std::uint32_t figuresLayer) const;

 protected:
  void Awake() override;

 private:
  GatheredFigure* Owner() const;
  void SetRenderQueue(int queue);

  std::shared_ptr<AnimationsSettingsData> animationsSettings_;
  std::shared_ptr<FigureShining> shining_;
  std::shared_ptr<MordaneFigureSnapSettings> snapSettings_;
  engine::WeakRef<FigureBounds> figureBounds_;
  WeakList<Cube> cubes_;
  engine::WeakRef<engine::Transform> cubesRoot_;
  engine::WeakRef<engine::Transform> hologramRoot_;
  FigureState figureState_ = FigureState::Unselected;
  std::optional<engine::Vector3> landing_;
  engine::WeakRef<HintFigure> hintFigure_;
  Corvath::Utils::SubscriberList<MoveUpListener> moveUpListeners_;
  engine::Vector3 initialPosition_;
};

}  // namespace Game::Shapes
