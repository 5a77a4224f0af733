/*
 * Gives the boosters a view of the live level by bottle index and turns their requests into calls
 * on its bottles and the selection. The level is looked up anew on each call, so a replaced level
 * is picked up. Finished cube moves are passed on as `SortPourFinished`.
 */
#include "game/SortGame/Boosters/VantrelLevelField.h"

#include <stdexcept>

#include "game/SortGame/AdditionalBottleParts.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSetup.h"
#include "game/SortGame/Views/LevelInitialization.h"

namespace Game {

VantrelLevelField::VantrelLevelField(std::shared_ptr<ILevelViewProvider<VantrelLevel>> levels,
                                     std::shared_ptr<BottleSelection> selection, std::shared_ptr<SortPourEvents> pours)
    : levels_(std::move(levels)), selection_(std::move(selection)), pours_(std::move(pours)) {
  // The listener captures the shared events and not `this`; its handle is kept because the
  // destructor has to remove it from the shared selection.
  pourFinished_ = selection_->OnCubePut().AddListener([pours = pours_] { pours->Raise(SortPourFinished{}); });
}

VantrelLevelField::~VantrelLevelField() { selection_->OnCubePut().RemoveListener(pourFinished_); }

bool VantrelLevelField::HasLevel() const {
  const VantrelLevel* level = levels_->Level();
  return level != nullptr && level->Initialization() != nullptr &&
         level->Initialization()->CurrentSortLevelContent() != nullptr;
}

VantrelLevel& VantrelLevelField::Level() const {
  // Methods that go through here throw without a level, so callers ask `HasLevel()` first.
  if (!HasLevel()) throw std::logic_error("There is no sort level on the field");
  return *levels_->Level();
}

const LevelContent& VantrelLevelField::Content() const { return *Level().Initialization()->CurrentSortLevelContent(); }

const SortField& VantrelLevelField::Field() const {
  // Each call replaces the snapshot, so a reference from an earlier call then shows the new field
  // and parts taken from it are gone.
  field_.emplace(Level().GetCurrentBottlesData().Glasses);
  return *field_;
}

void VantrelLevelField::RevertPour(int from, int to, int cubes) {
  const std::vector<Bottle*> bottles = Level().Bottles();
  const auto count = static_cast<int>(bottles.size());
  // An index outside the bottles is ignored, before anything is selected.
  if (from < 0 || to < 0 || from >= count || to >= count) return;
  // The source must be selected first, as the second call names only the target.
  selection_->SelectByUndo(*bottles[static_cast<std::size_t>(from)]);
  selection_->PutCubeInAnotherByUndo(*bottles[static_cast<std::size_t>(to)], cubes);
}

void VantrelLevelField::WidenLastBottle(int slots) {
  const std::vector<Bottle*> bottles = Level().Bottles();
  if (bottles.empty()) return;
  bottles.back()->UpdateMaxStackSize(slots, bottles.front()->GetTransform().LocalScale());
}

void VantrelLevelField::AddEmptyBottle(int slots) {
  VantrelLevel& level = Level();
  level.AddEmptyBottle().Initialize(GlassExtension::EmptyGlass(slots), AdditionalBottleParts::kMaxBottleCapacity);
  // The setup runs once the new bottle has its slots, and is skipped when the level has none.
  if (BottleSetup* setup = level.Setup()) setup->Setup();
}

void VantrelLevelField::Rebuild() {
  VantrelLevel& level = Level();
  level.Reset();
  level.Initialization()->Spawn();
  // The covers were made from the old field; dropping them lets the next `Covers()` build them
  // from the respawned one.
  covers_.reset();
}

CubeCovers& VantrelLevelField::Covers() {
  // Built on first use and then kept, so a pour does not remake them.
  if (!covers_) covers_.emplace(Field());
  return *covers_;
}

}  // namespace Game
