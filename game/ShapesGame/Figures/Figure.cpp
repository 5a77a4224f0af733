/*
 * Carries a piece through a drag: MoveUpFigure() lifts it, CanBePutInHole() asks the lattice for a
 * landing place, and then PutInHoleFigure() sinks it there or PutOnPlaceFigure() sends it back to
 * initialPosition_. These three moves set the state, the render queue and landing_ at once, before
 * the tween they return has run, so readers see the outcome ahead of the motion. Whether cells
 * centre on whole or half units comes from the owning GatheredFigure. Inject(), SetRoots() and
 * Initialize() prepare the component for all this.
 */
#include "game/ShapesGame/Figures/Figure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Material.h"
#include "engine/world/Physics.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/FigureShining.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Figures/GridCellsBelow.h"
#include "game/ShapesGame/Figures/HintFigure.h"
#include "game/ShapesGame/Figures/Points.h"
#include "game/Shared/World/FigureBounds.h"

namespace Game::Shapes {
namespace {

constexpr int kHeldRenderQueue = engine::Material::kTransparentQueue + 2;
// The height the rays that look for pieces under a piece start from.
constexpr float kRayHeight = 3.5f;
// Where SnapHologram() puts the hologram, under the board's cubes.
constexpr float kHologramHeight = -0.5f;

}  // namespace

// MoveToSnapPosition() and PutInHoleFigure() dereference animationsSettings_ directly, so this has
// to come before them. AdaptiveMove(), ChangeShiningSmoothly() and CanBePutInHole() have a
// fallback for a null setting.
void Figure::Inject(std::shared_ptr<AnimationsSettingsData> animationsSettings, std::shared_ptr<FigureShining> shining,
                    std::shared_ptr<MordaneFigureSnapSettings> snapSettings) {
  animationsSettings_ = std::move(animationsSettings);
  shining_ = std::move(shining);
  snapSettings_ = std::move(snapSettings);
}

// Both roots are held weakly. When one is gone, GetOffset() answers zero, Placement() uses the
// piece's own position and the hologram calls do nothing.
void Figure::SetRoots(engine::Transform* cubesRoot, engine::Transform* hologramRoot) {
  cubesRoot_ = engine::MakeWeak(cubesRoot);
  hologramRoot_ = engine::MakeWeak(hologramRoot);
}

void Figure::Awake() { SetActiveHologram(false); }

// Takes a snapshot: Cubes() is empty before this call, and cubes added to the hierarchy later are
// not listed until it runs again.
void Figure::Initialize() {
  cubes_.Assign(GetGameObject().GetComponentsInChildren<Cube>(true));
  figureBounds_ = engine::MakeWeak(GetComponent<FigureBounds>());
}

void Figure::SetHintFigure(HintFigure* hint) { hintFigure_ = engine::MakeWeak(hint); }

engine::Vector3 Figure::GetOffset() const {
  const engine::Transform* root = cubesRoot_.Get();
  return root ? root->LocalPosition() : engine::Vector3{};
}

void Figure::SetActiveHologram(bool isActive) {
  if (engine::Transform* root = hologramRoot_.Get()) root->GetGameObject().SetActive(isActive);
}

// Asks for the state in the hierarchy, so a hologram below an inactive parent counts as hidden
// even if it was switched on itself.
bool Figure::IsActiveHologram() const {
  const engine::Transform* root = hologramRoot_.Get();
  return root != nullptr && root->GetGameObject().ActiveInHierarchy();
}

void Figure::SetFigureInPosition(engine::Vector3 position) {
  GetTransform().SetPosition(position);
  initialPosition_ = position;
}

void Figure::DisableColliders() {
  for (Cube* cube : Cubes()) cube->SetActiveCollider(false);
}

void Figure::EnableColliders() {
  for (Cube* cube : Cubes()) cube->SetActiveCollider(true);
}

void Figure::PlaySparks() {
  for (Cube* cube : Cubes()) cube->EnableSparks();
}

void Figure::ChangeShiningSmoothly() {
  if (shining_) shining_->ChangeShiningSmoothly(*this);
}

// The cube leaves the list before the emptiness check, otherwise the last one would still count
// and the piece would stay. The cube's own object is not destroyed here.
void Figure::RemoveCube(Cube& cube) {
  cubes_.Remove(&cube);
  if (Cubes().empty()) engine::Destroy(GetGameObject());
}

void Figure::IncreaseRenderQueue() { SetRenderQueue(kHeldRenderQueue); }
void Figure::DecreaseRenderQueue() { SetRenderQueue(engine::Material::kTransparentQueue); }

// Writes to the shared material, so whatever else uses the same material changes its queue too.
// Cubes without a mesh renderer are skipped.
void Figure::SetRenderQueue(int queue) {
  for (Cube* cube : Cubes()) {
    if (engine::MeshRenderer* mesh = cube->CubeRenderer()) mesh->SharedMaterial()->SetRenderQueue(queue);
  }
}

// Listeners are told first, while GetFigureState() and RestingPosition() still describe the piece
// before the lift. An old landing_ must be cleared, or RestingPosition() would go on naming the
// hole the piece has left. The target is fixed at the call: height 3 from y = 0 heads for y = 3.
engine::Sequence Figure::MoveUpFigure(float height, float time, engine::Ease ease) {
  moveUpListeners_.Invoke(*this);
  figureState_ = FigureState::Selected;
  landing_.reset();
  IncreaseRenderQueue();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  const engine::Vector3 target = GetTransform().Position() + engine::Vector3{0, height, 0};
  sequence.Append(engine::TransformTweens::Move(GetTransform(), target, time).SetEase(ease));
  return sequence;
}

// landing_ is set by PutInHoleFigure() and outlives its tween; lifting the piece, returning it or
// calling SetFigureState() clears it.
engine::Vector3 Figure::RestingPosition() const { return landing_.value_or(GetTransform().Position()); }

engine::Sequence Figure::Move(engine::Vector3 direction, float time, engine::Ease ease) {
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::TransformTweens::Move(GetTransform(), GetTransform().Position() + direction, time).SetEase(ease));
  return sequence;
}

// The colliders stay off after the sequence has ended; turning them on again takes a separate
// EnableColliders().
engine::Sequence Figure::PutOnPlaceFigure(float time) {
  DisableColliders();
  figureState_ = FigureState::Unselected;
  landing_.reset();
  DecreaseRenderQueue();
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(AdaptiveMove(time));
  return sequence;
}

// Each step covers a share of the distance still left, read from the live position and the live
// initialPosition_, which is how it follows a moving tray place. With 10 units to go, eased values
// 0.1, 0.2 and 0.5 leave 9, 7.2 and 3.6. Clamping keeps an ease that overshoots from throwing the
// piece past its place.
engine::Tween Figure::AdaptiveMove(float duration) {
  engine::Transform& transform = GetTransform();
  return engine::Tweens::Value(0.0f, 1.0f, duration,
                               [this, &transform](float value) {
                                 const engine::Vector3 position = transform.Position();
                                 const float step = std::clamp(value, 0.0f, 1.0f);
                                 // At the end the place is assigned, not added up, so no rounding
                                 // error remains.
                                 transform.SetPosition(step >= 1 ? initialPosition_
                                                                 : position + (initialPosition_ - position) * step);
                               })
      .SetEase(animationsSettings_ ? animationsSettings_->moveUpEase : engine::kDefaultEase)
      .SetTarget(transform);
}

engine::Sequence Figure::MoveToSnapPosition(const FigureSnapState& state, bool isRowsOdd, bool isColumnsOdd) {
  engine::Vector3 target = ToVector3(state.GetFigureSnappedPosition(isRowsOdd, isColumnsOdd));
  // Only x and z glide; the piece keeps the height it is held at.
  target.y = GetTransform().Position().y;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::TransformTweens::Move(GetTransform(), target, animationsSettings_->moveToSnapTime)
                      .SetEase(animationsSettings_->moveToSnapEase));
  return sequence;
}

// Reads the odd flags from the owning board, where MoveToSnapPosition() takes them from its
// caller. Without an owner both count as even.
engine::Sequence Figure::PutInHoleFigure(const FigureSnapState& state) {
  figureState_ = FigureState::PutInHole;
  DecreaseRenderQueue();
  const GatheredFigure* owner = Owner();
  const bool rowsOdd = owner != nullptr && owner->IsOddRowsNumber();
  const bool columnsOdd = owner != nullptr && owner->IsOddColumnsNumber();
  engine::Vector3 target = ToVector3(state.GetFigureSnappedPosition(rowsOdd, columnsOdd));
  // Sinks by the lift height from where the piece is now, so it reaches the board only if it was
  // lifted by that much: y = 3 with moveUpHeight 3 gives 0.
  target.y = GetTransform().Position().y - animationsSettings_->moveUpHeight;
  landing_ = target;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::TransformTweens::Move(GetTransform(), target, animationsSettings_->moveUpTime)
                      .SetEase(animationsSettings_->moveUpEase));
  return sequence;
}

void Figure::SnapHologram(bool isRowsOdd, bool isColumnsOdd, const FigureSnapState& state) {
  engine::Transform* root = hologramRoot_.Get();
  if (root == nullptr) return;
  engine::Vector3 target = ToVector3(state.GetCubesRootSnappedPosition(isRowsOdd, isColumnsOdd));
  // World height 0 however high the piece is held; the overload without arguments uses
  // kHologramHeight instead.
  target.y = 0;
  root->SetPosition(target);
}

FigurePlacement Figure::Placement() const {
  FigurePlacement placement;
  placement.figurePosition = ToPoint3(GetTransform().Position());
  const engine::Transform* root = cubesRoot_.Get();
  placement.cubesRootPosition = root ? ToPoint3(root->Position()) : placement.figurePosition;
  for (const Cube* cube : Cubes()) placement.cubePositions.push_back(ToPoint3(cube->GetTransform().Position()));
  return placement;
}

bool Figure::CanBePutInHole(std::uint32_t gridLayer, FigureSnapState& suitableState) const {
  return CanBePutInHole(GridCellsBelow(gridLayer), suitableState);
}

// A refusal overwrites suitableState with an empty state, so a result from an earlier call cannot
// linger. Without settings the lattice gets offset 0 and count 1, which leaves no spread of places
// to try.
bool Figure::CanBePutInHole(const ICellBelow& cells, FigureSnapState& suitableState) const {
  const SnapLattice lattice(snapSettings_ ? snapSettings_->SnapOffset : 0.0f, snapSettings_ ? snapSettings_->SnapCount : 1);
  std::optional<FigureSnapState> chosen = lattice.ChooseCandidate(Placement(), cells);
  suitableState = chosen ? std::move(*chosen) : FigureSnapState{};
  return chosen.has_value();
}

std::vector<Figure*> Figure::TryGetFiguresUnder(std::uint32_t figuresLayer) const {
  std::vector<Figure*> found;
  for (const Cube* cube : Cubes()) {
    const engine::Vector3 at = cube->GetTransform().Position();
    // Starts at a fixed height, not at the cube's, so the answer does not change with how high the
    // piece is held.
    const engine::Ray ray({at.x, kRayHeight, at.z}, {0, -1, 0});
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, GridCellsBelow::kRayLength, figuresLayer)) {
      Figure* owner = hit.collider->GetGameObject().GetComponentInParent<Figure>();
      // The ray can also pass through this piece's own cubes, hence the check against this. The
      // search in found keeps a piece that lies under several cubes from being listed twice.
      if (owner == nullptr || owner == this || std::find(found.begin(), found.end(), owner) != found.end()) continue;
      engine::Log::Info(owner->GetGameObject().Name());
      found.push_back(owner);
    }
  }
  return found;
}

// One cube is enough to align them all, because the cubes sit whole cells apart. With odd columns
// a first cube at x = -0.7 is 0.3 off its cell at -1, so the piece moves by -0.3.
void Figure::SnapFigure(bool isRowsOdd, bool isColumnsOdd) {
  const std::vector<Cube*> cubes = Cubes();
  if (cubes.empty()) return;
  const Point3 s = cubes.front()->GetSnappedVector(isRowsOdd, isColumnsOdd);
  GetTransform().SetPosition(GetTransform().Position() - ToVector3(s));
}

void Figure::SnapFigure() {
  const GatheredFigure* owner = Owner();
  SnapFigure(owner != nullptr && owner->IsOddRowsNumber(), owner != nullptr && owner->IsOddColumnsNumber());
}

// Takes the first cube's misalignment off the piece's position and adds the cubes root's offset,
// so the hologram root lands where the aligned cubes root would be. With x = 2.3, s.x = 0.3 and an
// offset of 0.5 it goes to 2.5.
void Figure::SnapHologram() {
  engine::Transform* root = hologramRoot_.Get();
  const std::vector<Cube*> cubes = Cubes();
  if (root == nullptr || cubes.empty()) return;
  const GatheredFigure* owner = Owner();
  const Point3 s = cubes.front()->GetSnappedVector(owner != nullptr && owner->IsOddRowsNumber(),
                                                    owner != nullptr && owner->IsOddColumnsNumber());
  const engine::Vector3 at = GetTransform().Position();
  const engine::Vector3 offset = GetOffset();
  root->SetPosition({at.x - (s.x - offset.x), kHologramHeight, at.z - (s.z - offset.z)});
}

// The x scale serves all axes, so the piece is expected to be scaled evenly: offset (0.5, 0, 1) at
// scale 0.5 moves it by (-0.25, 0, -0.5). A second call moves it again.
void Figure::ApplyOffset() {
  GetTransform().SetPosition(GetTransform().Position() - GetOffset() * GetTransform().LocalScale().x);
}

std::vector<engine::Vector2> Figure::GetCubesCoordinates() const {
  std::vector<engine::Vector2> coordinates;
  for (const Cube* cube : Cubes()) {
    const engine::Vector3 at = cube->GetTransform().Position();
    coordinates.push_back({at.x, at.z});
  }
  return coordinates;
}

// Aligns each cube on its own and keeps the order of Cubes(), which CanSnappedBePutInHole() relies
// on when it pairs the two lists by index.
std::vector<engine::Vector2> Figure::GetSnappedCubesCoordinates() const {
  const GatheredFigure* owner = Owner();
  const bool rowsOdd = owner != nullptr && owner->IsOddRowsNumber();
  const bool columnsOdd = owner != nullptr && owner->IsOddColumnsNumber();
  std::vector<engine::Vector2> coordinates;
  for (const Cube* cube : Cubes()) {
    const engine::Vector3 aligned = cube->GetTransform().Position() - ToVector3(cube->GetSnappedVector(rowsOdd, columnsOdd));
    coordinates.push_back({aligned.x, aligned.z});
  }
  return coordinates;
}

std::vector<Cube*> Figure::GetCubesByCoords(const std::vector<engine::Vector2>& coords) const {
  std::vector<Cube*> found;
  for (Cube* cube : Cubes()) {
    const engine::Vector3 at = cube->GetTransform().Position();
    // The y of a Vector2 holds world z here. The comparison is strict, so a point exactly halfway
    // between two cubes matches neither.
    const bool near = std::any_of(coords.begin(), coords.end(), [&](engine::Vector2 c) {
      return std::abs(at.x - c.x) < 0.5f && std::abs(at.z - c.y) < 0.5f;
    });
    if (near) found.push_back(cube);
  }
  return found;
}

// Unlike CanBePutInHole(), this lets another piece below block the place. Rays start at each
// cube's own height over its aligned centre, and a piece without cubes passes.
bool Figure::CanSnappedBePutInHole(std::uint32_t backgroundLayer, std::uint32_t figuresLayer) const {
  const std::vector<engine::Vector2> cells = GetSnappedCubesCoordinates();
  const std::vector<Cube*> cubes = Cubes();
  for (std::size_t i = 0; i < cells.size() && i < cubes.size(); ++i) {
    const engine::Vector3 from{cells[i].x, cubes[i]->GetTransform().Position().y, cells[i].y};
    if (engine::Physics::Raycast(engine::Ray(from, {0, -1, 0}), GridCellsBelow::kRayLength, backgroundLayer | figuresLayer)) {
      return false;
    }
  }
  return true;
}

engine::Vector3 Figure::SnapToCorrectHeightForRaycast(engine::Vector3 position) { return {position.x, kRayHeight, position.z}; }

// Searched anew at each call, so it follows a change of parent; null outside a board.
GatheredFigure* Figure::Owner() const { return GetGameObject().GetComponentInParent<GatheredFigure>(); }

}  // namespace Game::Shapes
