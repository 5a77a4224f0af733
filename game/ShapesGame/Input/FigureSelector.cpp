/*
 * Picks a piece with a ray, plays its lift, and on release either snaps it into the board or sends
 * it back. The selection is a weak reference beside a target position that the drag code keeps
 * moving, and the lift reads that target as it plays. A drop first completes the lift, then clears
 * the selection, then tests the landing. Signals about the outcome fire when the closing animation
 * ends, while the placed-in-hole event is raised at once.
 */
#include "game/ShapesGame/Input/FigureSelector.h"

#include "engine/tweens/Tweens.h"
#include "engine/world/Physics.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"

namespace Game::Shapes {
namespace {

// The nearest cube of a piece among the colliders, the first found on a tie.
Cube* NearestCube(const std::vector<engine::Collider*>& colliders, engine::Vector3 point) {
  Cube* nearest = nullptr;
  float best = 0;
  for (engine::Collider* collider : colliders) {
    Cube* cube = collider->GetGameObject().GetComponentInParent<Cube>();
    // Cubes that belong to no piece are skipped, which is why TryGetFigure can dereference the
    // parent Figure of the result without a check.
    if (cube == nullptr || cube->GetGameObject().GetComponentInParent<Figure>() == nullptr) continue;
    const float distance = (cube->GetTransform().Position() - point).Magnitude();
    // The strict comparison keeps the earlier cube: at distances 0.8, 0.5 and 0.5 the second one
    // is returned.
    if (nearest == nullptr || distance < best) {
      nearest = cube;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace

void FigureSelector::Inject(std::shared_ptr<AnimationsSettingsData> settings, std::shared_ptr<FigureScaler> scaler,
                            std::shared_ptr<FigureAnimation> animation, std::shared_ptr<engine::SignalBus> signalBus,
                            std::shared_ptr<ILevelViewProvider<MordaneLevel>> view,
                            std::shared_ptr<MordaneLayersProvider> layers,
                            std::vector<std::shared_ptr<MordaneGameSounds>> sounds) {
  settings_ = std::move(settings);
  scaler_ = std::move(scaler);
  animation_ = std::move(animation);
  signalBus_ = std::move(signalBus);
  view_ = std::move(view);
  layers_ = std::move(layers);
  sounds_ = std::move(sounds);
}

void FigureSelector::TryGetFigure(engine::Vector2 screenPoint, const engine::Camera& camera, float clickRadius,
                                  const engine::Tween& correctHologram) {
  const engine::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // A direct hit on a piece wins. A hit whose collider has no Figure above it falls through to the
  // search around the background point.
  if (const auto hit = engine::Physics::Raycast(ray, PointerRayLength, layers_->figureLayer)) {
    if (Figure* figure = hit->collider->GetGameObject().GetComponentInParent<Figure>()) {
      SelectFigure(*figure, hit->point, correctHologram);
      return;
    }
  }
  const auto background = engine::Physics::Raycast(ray, PointerRayLength, layers_->backgroundTransparentLayer);
  if (!background) return;
  Cube* cube = NearestCube(engine::Physics::OverlapSphere(background->point, clickRadius), background->point);
  if (cube == nullptr) {
    // A press away from any piece empties the hand, so the moves and the release that follow find
    // nothing to act on.
    selected_ = {};
    return;
  }
  SelectFigure(*cube->GetGameObject().GetComponentInParent<Figure>(), background->point, correctHologram);
}

void FigureSelector::SelectFigure(Figure& figure, engine::Vector3 point, const engine::Tween& correctHologram) {
  selected_ = engine::MakeWeak(&figure);
  // The same offsets and height as in FigureMovement::MoveFigure, so the first drag move continues
  // from the point the lift was heading for.
  targetPosition_ = {point.x + settings_->xFigureFromFingerOffset, settings_->moveUpHeight,
                     point.z + settings_->yFigureFromFingerOffset};
  engine::Transform& transform = figure.GetTransform();
  // Each step starts from the current position, not from where the lift began, and reads
  // targetPosition_ anew, so the piece closes in on a moving finger. At value 1 it lands on the
  // target exactly, less the scaled bottom cube offset: target z 5, scale 2 and offset -1 give 5 -
  // (-2) = 7.
  const engine::Tween carry = engine::Tweens::Value(0.0f, 1.0f, settings_->moveUpTime, [this, &figure, &transform](float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    engine::Vector3 position = transform.Position();
    position = position + (targetPosition_ - position) * v;
    position.z -= transform.LocalScale().z * figure.GetBottomCubeZ();
    transform.SetPosition(position);
  });
  engine::Sequence lift = figure.MoveUpFigure(settings_->moveUpHeight, settings_->moveUpTime, settings_->moveUpEase);
  // Joined tweens run side by side with the rise, so scaling, carrying and the hologram refresh
  // share one sequence that CompleteLift can finish in one call.
  lift.Join(scaler_->ScaleUp(figure)).Join(carry).Join(scaler_->ScaleDownCubes(figure)).Join(correctHologram);
  selectionSequence_ = lift;
  for (const auto& sounds : sounds_) sounds->SelectFigure();
  figureSelected_.Invoke(figure);
}

// Jumps a running lift to its end state and forgets it, so that no lift step moves the piece
// during the drop or return animation. Does nothing when there is no stored lift.
void FigureSelector::CompleteLift() {
  if (selectionSequence_) selectionSequence_->Complete();
  selectionSequence_.reset();
}

bool FigureSelector::IsRowsOdd() const {
  const MordaneLevel* level = view_->Level();
  const GatheredFigure* gathered = level ? level->InstantiatedGatheredFigure() : nullptr;
  return gathered != nullptr && gathered->IsOddRowsNumber();
}

bool FigureSelector::IsColumnsOdd() const {
  const MordaneLevel* level = view_->Level();
  const GatheredFigure* gathered = level ? level->InstantiatedGatheredFigure() : nullptr;
  return gathered != nullptr && gathered->IsOddColumnsNumber();
}

void FigureSelector::DeselectFigure() {
  CompleteLift();
  Figure* figure = SelectedFigure();
  if (figure == nullptr) return;
  // The piece is held only until it is dropped: an accepted drop no longer lets a later drag move it.
  selected_ = {};
  FigureSnapState landing;
  // Tested after the lift is completed, so the landing is measured from the piece's final lifted
  // position and scale.
  if (!figure->CanBePutInHole(layers_->gridLayer, landing)) {
    PutOnPlaceFigure(*figure);
    return;
  }
  engine::Sequence drop = engine::Tweens::NewSequence();
  drop.Append(figure->MoveToSnapPosition(landing, IsRowsOdd(), IsColumnsOdd()));
  // Runs once the piece has snapped, since the pieces under it are looked up from where it then
  // lies. The weak reference covers a piece destroyed during the move.
  drop.AppendCallback([this, piece = engine::MakeWeak(figure)] {
    if (Figure* alive = piece.Get()) PutOnPlaceFiguresUnder(*alive);
  });
  // The call itself happens while the sequence is being built: the hologram goes off and the
  // placed event is raised at release, and only the returned animation waits for the snap.
  drop.Append(PutInHoleFigure(*figure, landing));
}

void FigureSelector::ReturnHeldFigure() {
  Figure* figure = SelectedFigure();
  // Only a piece still in the Selected state is sent back; in another state the selection and the
  // lift stay untouched.
  if (figure == nullptr || figure->GetFigureState() != FigureState::Selected) return;
  CompleteLift();
  selected_ = {};
  figure->SetActiveHologram(false);
  PutOnPlaceFigure(*figure);
}

engine::Sequence FigureSelector::PutOnPlaceFigure(Figure& figure) {
  engine::Sequence sequence = animation_->PutOnPlaceFigure(figure);
  // The bus is captured by shared pointer, so the callback does not depend on this selector still
  // being alive.
  sequence.AppendCallback([signalBus = signalBus_] { signalBus->Fire<FigurePartDeselectionDone>(); });
  return sequence;
}

engine::Sequence FigureSelector::PutInHoleFigure(Figure& figure, const FigureSnapState& landing) {
  figure.SetActiveHologram(false);
  placedInHole_.Invoke();
  engine::Sequence sequence = animation_->PutInHoleFigure(figure, landing);
  sequence.AppendCallback([signalBus = signalBus_, piece = engine::MakeWeak(&figure)] {
    // The signal carries a raw pointer to the piece, so it is fired only if the piece outlived the
    // animation.
    if (Figure* alive = piece.Get()) signalBus->Fire(FigurePartIsPutInHole{alive});
  });
  return sequence;
}

void FigureSelector::PutOnPlaceFiguresUnder(Figure& figure) {
  for (Figure* under : figure.TryGetFiguresUnder(layers_->figureLayer)) PutOnPlaceFigure(*under);
}

}  // namespace Game::Shapes
