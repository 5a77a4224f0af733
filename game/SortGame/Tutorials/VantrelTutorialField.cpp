/*
 * Lets tutorials address the bottles of the sort level by index, translating between those numbers
 * and the level's Bottle objects. Each query asks the provider for the level again, so it follows
 * a change of level and gives an empty answer while there is none. The selection's events are
 * passed on without their objects: a selected bottle becomes its index, the other three carry
 * nothing.
 */
#include "game/SortGame/Tutorials/VantrelTutorialField.h"

#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "game/SortGame/Views/Bottle.h"

namespace Game {

VantrelTutorialField::VantrelTutorialField(std::shared_ptr<ILevelViewProvider<VantrelLevel>> level,
                                           std::shared_ptr<BottleSelection> selection)
    : level_(std::move(level)), selection_(std::move(selection)) {
  // The listeners capture this and the selection is shared, so it may outlive this object; the ids
  // are kept for the destructor to remove them.
  selectedId_ = selection_->OnBottleSelected().AddListener([this](Bottle& bottle) { bottleSelected_.Invoke(bottle.Index()); });
  takenId_ = selection_->OnCubeTakenAway().AddListener([this](SortCube&, Bottle&) { cubeTakenAway_.Invoke(); });
  putInAnotherId_ = selection_->OnCubePutInAnotherBottle().AddListener([this](Bottle&) { cubePutInAnother_.Invoke(); });
  putId_ = selection_->OnCubePut().AddListener([this] { cubePut_.Invoke(); });
}

VantrelTutorialField::~VantrelTutorialField() {
  selection_->OnBottleSelected().RemoveListener(selectedId_);
  selection_->OnCubeTakenAway().RemoveListener(takenId_);
  selection_->OnCubePutInAnotherBottle().RemoveListener(putInAnotherId_);
  selection_->OnCubePut().RemoveListener(putId_);
}

Bottle* VantrelTutorialField::BottleAt(int bottle) const {
  const VantrelLevel* level = level_->Level();
  if (level == nullptr || bottle < 0) return nullptr;
  const std::vector<Bottle*> bottles = level->Bottles();
  // With three bottles, 0 to 2 are found and 3 gives null.
  return static_cast<std::size_t>(bottle) < bottles.size() ? bottles[static_cast<std::size_t>(bottle)] : nullptr;
}

int VantrelTutorialField::BottleCount() const {
  const VantrelLevel* level = level_->Level();
  return level != nullptr ? static_cast<int>(level->Bottles().size()) : 0;
}

ISortTutorialField::Top VantrelTutorialField::TopOf(int bottle) const {
  const Bottle* found = BottleAt(bottle);
  if (found == nullptr || found->Empty()) return {};
  const SortCube* top = found->FirstCube();
  // The null test matters: without it a missing top cube would equal an empty selection and count
  // as held. The comparison is by cube, not by colour.
  return {.empty = false, .color = found->Stack().Cubes().back(), .held = top != nullptr && top == selection_->SelectedCube()};
}

std::optional<std::int32_t> VantrelTutorialField::HeldColor() const {
  const Bottle* bottle = selection_->SelectedBottle();
  if (selection_->SelectedCube() == nullptr || bottle == nullptr || bottle->Empty()) return std::nullopt;
  // Read from the selected bottle's stack, not from the cube, so it relies on a held cube still
  // being counted there.
  return bottle->Stack().Cubes().back();
}

void VantrelTutorialField::SetBlocked(int bottle, bool blocked) {
  Bottle* found = BottleAt(bottle);
  if (found == nullptr) return;
  if (blocked) {
    found->DisableBottle();
  } else {
    found->EnableBottle();
  }
}

engine::Vector3 VantrelTutorialField::PointingPosition(int bottle) const { return ScreenPoint(bottle, false); }

engine::Vector3 VantrelTutorialField::MarkerPosition(int bottle) const { return ScreenPoint(bottle, true); }

engine::Vector3 VantrelTutorialField::ScreenPoint(int bottle, bool farEdge) const {
  const Bottle* found = BottleAt(bottle);
  const engine::Camera* camera = engine::Camera::Main();
  if (found == nullptr || found->Bounds() == nullptr || camera == nullptr) return {};
  const engine::Bounds bounds = found->Bounds()->Get();
  const float z = farEdge ? found->Bounds()->GetMaxZ() : found->Bounds()->GetMinZ();
  // The point is taken at height 0, whatever the bottle's own height. On a screen 1920 high, a
  // screen y of 500 is returned as 1420.
  const engine::Vector3 screen = camera->WorldToScreenPoint({bounds.center.x, 0, z});
  // Screen points run down from the top; the overlay canvas' world space runs up from the bottom.
  return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y, 0};
}

}  // namespace Game
