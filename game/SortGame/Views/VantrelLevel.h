#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/Rules/SortField.h"
#include "game/SortGame/Views/BottleSelection.h"
#include "game/SortGame/Views/ISortWinScoreShow.h"
#include "game/SortGame/Views/IVantrelFactory.h"

namespace Game {

class Bottle;
class BottleSetup;
class LevelInitialization;

// Marks the parent of a level's bottles.
class BottlesRoot final : public engine::Component {};

// The root of a sort level area: its sort field and a bottle view for each of its stacks in layout order,
// the field's snapshot for the state history, and
// the win check after every finished move, which starts the level's end once. (The no-ads offer's
// switch over a win in progress attaches here with the ads' background adjuster.)
class VantrelLevel final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<BottleSelection> selection,
              std::shared_ptr<IGameStatusProvider> status, std::shared_ptr<IVantrelFactory> factory,
              std::vector<std::shared_ptr<ISortWinScoreShow>> scoreShows,
              std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> field);
  void SetParts(engine::Transform* bottlesRoot, LevelInitialization* initialization, BottleSetup* setup);
  void Start() override;
  void OnDestroy() override;

  // A new field and list of that many empty bottles; the play field fitted to their count.
  void Initialize(int bottlesNumber);
  // An empty stack appended to the field, and its bottle at the origin under the bottles' root, at the first
  // bottle's scale, appended to the list.
  Bottle& AddEmptyBottle();
  // Destroys every bottle (the next Initialize makes the new list).
  void Reset();

  // The live bottles in layout order.
  std::vector<Bottle*> Bottles() const;
  engine::Transform* BottlesRoot() const { return bottlesRoot_.Get(); }
  LevelInitialization* Initialization() const { return initialization_.Get(); }
  BottleSetup* Setup() const { return setup_.Get(); }
  bool Completed() const { return completed_; }

  // The bottles as they stand now.
  const SortField& Field() const { return *sortField_; }
  // The state history's snapshot of the field now, with the cubes' covers as their views show them.
  LevelContent GetCurrentBottlesData() const;
  bool AllBottlesCompleted() const;
  bool AllBottlesPrecompleted() const;
  void CheckIsLevelCompleted();
  void LevelCompleting();
  void DisableBottles();

 private:
  std::vector<std::vector<bool>> CoveredCubes() const;
  void AfterWinPause();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<BottleSelection> selection_;
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<IVantrelFactory> factory_;
  std::vector<std::shared_ptr<ISortWinScoreShow>> scoreShows_;
  engine::WeakRef<engine::Transform> bottlesRoot_;
  engine::WeakRef<LevelInitialization> initialization_;
  engine::WeakRef<BottleSetup> setup_;
  std::shared_ptr<SortField> sortField_ = std::make_shared<SortField>(std::vector<Glass>{});
  std::vector<engine::WeakRef<Bottle>> bottles_;
  bool completed_ = false;
  engine::UiEvent<>::ListenerId cubePutListener_ = 0;
  std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> field_;
  engine::Tween winPause_;
};

}  // namespace Game
