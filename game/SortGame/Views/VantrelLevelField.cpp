/*
 * Passes the boosters' requests on to the current level, its bottles and the selection, and turns
 * the selection's events into pour events. Requests on the level go through Level(), which throws
 * when there is none, so callers check HasLevel first. The covers are the only level state kept
 * here; they are laid out on demand and tied to the level they were made for.
 */
#include "game/SortGame/Views/VantrelLevelField.h"

#include <stdexcept>

#include "game/SortGame/Rules/AdditionalBottleParts.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSetup.h"
#include "game/SortGame/Views/CubeHider.h"
#include "game/SortGame/Views/LevelInitialization.h"

namespace Game {

VantrelLevelField::VantrelLevelField(std::shared_ptr<ILevelViewProvider<VantrelLevel>> levels,
                                     std::shared_ptr<BottleSelection> selection, std::shared_ptr<SortPourEvents> pours,
                                     engine::Lazy<SortBottleAnimations> animations,
                                     std::shared_ptr<engine::SignalBus> signalBus)
    : levels_(std::move(levels)),
      selection_(std::move(selection)),
      pours_(std::move(pours)),
      animations_(std::move(animations)) {
  // The listeners capture the pour events by shared pointer and not this object. They copy the
  // members, because the constructor's parameters of the same kind have already been moved from.
  pourFinished_ = selection_->OnCubePut().AddListener([pours = pours_] { pours->Raise(SortPourFinished{}); });
  cubesPoured_ = selection_->OnCubesPoured().AddListener([pours = pours_](Bottle& from, Bottle& to, int cubes) {
    pours->Raise(SortCubesTaken{from.Index(), to.Index(), cubes});
  });
  bottleCompleted_ = signalBus->Subscribe<BottleCompleted>([pours = pours_](const BottleCompleted& completed) {
    if (completed.bottle != nullptr) pours->Raise(SortBottleFilled{completed.bottle->Index()});
  });
}

VantrelLevelField::~VantrelLevelField() {
  selection_->OnCubePut().RemoveListener(pourFinished_);
  selection_->OnCubesPoured().RemoveListener(cubesPoured_);
}

bool VantrelLevelField::HasLevel() const {
  const VantrelLevel* level = levels_->Level();
  // A level counts only once its initialization holds content, so Content() can dereference both
  // without further checks.
  return level != nullptr && level->Initialization() != nullptr &&
         level->Initialization()->CurrentSortLevelContent() != nullptr;
}

VantrelLevel& VantrelLevelField::Level() const {
  if (!HasLevel()) throw std::logic_error("There is no sort level on the field");
  return *levels_->Level();
}

const LevelContent& VantrelLevelField::Content() const { return *Level().Initialization()->CurrentSortLevelContent(); }

const SortField& VantrelLevelField::Field() const { return Level().Field(); }

void VantrelLevelField::RevertPour(int from, int to, int cubes) {
  const std::vector<Bottle*> bottles = Level().Bottles();
  const auto count = static_cast<int>(bottles.size());
  // Both indexes are checked before anything is selected, so a bad target cannot leave the source
  // bottle selected. With five bottles, 0 to 4 pass and 5 ends the call without a change.
  if (from < 0 || to < 0 || from >= count || to >= count) return;
  selection_->SelectByUndo(*bottles[static_cast<std::size_t>(from)]);
  selection_->PutCubeInAnotherByUndo(*bottles[static_cast<std::size_t>(to)], cubes);
}

void VantrelLevelField::WidenLastBottle(int slots) {
  const std::vector<Bottle*> bottles = Level().Bottles();
  if (bottles.empty()) return;
  Bottle& last = *bottles.back();
  // The first bottle's scale is the reference for the widened one; in a level with a single bottle
  // both are the same object.
  last.UpdateMaxStackSize(slots, bottles.front()->GetTransform().LocalScale());
  animations_->ScaleUpFromZero(last);
}

void VantrelLevelField::AddEmptyBottle(int slots) {
  VantrelLevel& level = Level();
  Bottle& added = level.AddEmptyBottle();
  // The new bottle gets its empty glass of the given slots before the setup runs over the level
  // and before it is animated.
  added.Initialize(GlassExtension::EmptyGlass(slots), AdditionalBottleParts::kMaxBottleCapacity);
  if (BottleSetup* setup = level.Setup()) setup->Setup();
  animations_->ScaleUpFromZero(added);
}

void VantrelLevelField::Rebuild() {
  VantrelLevel& level = Level();
  level.Reset();
  level.Initialization()->TakeAcceptedTimeAttackBottle();
  level.Initialization()->Spawn();
  // The level object stays the same through a rebuild, so the check in Covers() would keep the old
  // covers; dropping them here forces a new layout from the respawned field.
  covers_.reset();
}

CubeCovers& VantrelLevelField::Covers() {
  VantrelLevel& level = Level();
  // A destroyed level reads as null from the weak reference, so covers made for it are never taken
  // for those of the current level.
  if (!covers_ || coversFor_.Get() != &level) {
    covers_.emplace(Field());
    coversFor_ = engine::MakeWeak(&level);
  }
  return *covers_;
}

void VantrelLevelField::ShowCovers() {
  const std::vector<std::vector<bool>>& hidden = Covers().Hidden();
  const std::vector<Bottle*> bottles = Level().Bottles();
  // Both loops end at the shorter side: with six bottles and covers for five, the sixth bottle is
  // left as it is. This matters after AddEmptyBottle, which does not touch the covers.
  for (std::size_t b = 0; b < bottles.size() && b < hidden.size(); ++b) {
    const std::vector<SortCube*> cubes = bottles[b]->CubesStack();
    for (std::size_t c = 0; c < cubes.size() && c < hidden[b].size(); ++c) {
      auto* hider = cubes[c]->GetGameObject().GetComponent<CubeHider>();
      // Only cubes whose view differs from the wanted state are switched, so repeated calls do not
      // hide or show a cube again.
      if (hider == nullptr || hider->CubeHidden() == hidden[b][c]) continue;
      if (hidden[b][c]) {
        hider->HideCube();
      } else {
        hider->ShowCube();
      }
    }
  }
}

}  // namespace Game
