/*
 * Keeps a level's rules field and its bottle views in step, index for index, and runs the level's
 * end. Initialize empties both lists and AddEmptyBottle grows them together. Each put reported by
 * the selection leads to CheckIsLevelCompleted, which either reports the level as not completed or
 * goes on through LevelCompleting and a pause to AfterWinPause and the window signal. Inject has
 * to come before Start and Initialize, which use the injected services.
 */
#include "game/SortGame/Views/VantrelLevel.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleSetup.h"
#include "game/SortGame/Views/CubeHider.h"
#include "game/SortGame/Views/LevelInitialization.h"

namespace Game {
namespace {

// The pause between the winning move's landing and the score texts or the level-completed window.
constexpr float kWinPause = 1.0f;

}  // namespace

void VantrelLevel::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<BottleSelection> selection,
                          std::shared_ptr<IGameStatusProvider> status, std::shared_ptr<IVantrelFactory> factory,
                          std::vector<std::shared_ptr<ISortWinScoreShow>> scoreShows,
                          std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> field) {
  field_ = std::move(field);
  signalBus_ = std::move(signalBus);
  selection_ = std::move(selection);
  status_ = std::move(status);
  factory_ = std::move(factory);
  scoreShows_ = std::move(scoreShows);
}

void VantrelLevel::SetParts(engine::Transform* bottlesRoot, LevelInitialization* initialization, BottleSetup* setup) {
  bottlesRoot_ = engine::MakeWeak(bottlesRoot);
  initialization_ = engine::MakeWeak(initialization);
  setup_ = engine::MakeWeak(setup);
}

void VantrelLevel::Start() {
  cubePutListener_ = selection_->OnCubePut().AddListener([this] { CheckIsLevelCompleted(); });
}

void VantrelLevel::OnDestroy() {
  // The listener captures this level while the selection is shared and may live longer, so it is
  // removed by the id kept in Start.
  selection_->OnCubePut().RemoveListener(cubePutListener_);
}

void VantrelLevel::Initialize(int bottlesNumber) {
  // The field object is replaced, not emptied, so a reference taken from Field() earlier must not
  // be used after this call.
  sortField_ = std::make_shared<SortField>(std::vector<Glass>{});
  // This drops only weak references; destroying the old bottles is the job of Reset, which has to
  // run first.
  bottles_.clear();
  for (int i = 0; i < bottlesNumber; ++i) AddEmptyBottle();
  if (GameFieldBoundaries* field = field_->Instance()) field->UpdateGameField(bottlesNumber);
}

Bottle& VantrelLevel::AddEmptyBottle() {
  Bottle& bottle = factory_->CreateBottle(engine::Vector3::Zero(), BottlesRoot());
  // The new bottle is not in the list yet, so the front one is an earlier bottle. The first bottle
  // of a level finds the list empty and keeps its own scale.
  const std::vector<Bottle*> existing = Bottles();
  if (!existing.empty()) bottle.GetTransform().SetLocalScale(existing.front()->GetTransform().LocalScale());
  // The stack is added before Bind so that the index already names it: with three bottles present,
  // the new stack is the fourth and the bottle is bound to index 3.
  sortField_->Bottles().emplace_back();
  bottle.Bind(sortField_, static_cast<int>(bottles_.size()));
  bottles_.push_back(engine::MakeWeak(&bottle));
  return bottle;
}

void VantrelLevel::Reset() {
  for (Bottle* bottle : Bottles()) engine::Destroy(bottle->GetGameObject());
}

std::vector<Bottle*> VantrelLevel::Bottles() const {
  std::vector<Bottle*> bottles;
  bottles.reserve(bottles_.size());
  for (const auto& bottle : bottles_) {
    // Destroyed bottles are skipped, so a position in the result equals the bottle's index only
    // while all of them are alive.
    if (Bottle* live = bottle.Get()) bottles.push_back(live);
  }
  return bottles;
}

// Each cube's cover as its view shows it, from the bottom up.
std::vector<std::vector<bool>> VantrelLevel::CoveredCubes() const {
  std::vector<std::vector<bool>> covered;
  for (const Bottle* bottle : Bottles()) {
    std::vector<bool>& cubes = covered.emplace_back();
    for (const SortCube* cube : bottle->CubesStack()) {
      const auto* hider = cube->GetGameObject().GetComponent<CubeHider>();
      // A cube without a CubeHider counts as uncovered.
      cubes.push_back(hider != nullptr && hider->CubeHidden());
    }
  }
  return covered;
}

LevelContent VantrelLevel::GetCurrentBottlesData() const {
  const LevelInitialization* initialization = Initialization();
  return Field().Snapshot(initialization ? initialization->CurrentLevelNumber() : 0, CoveredCubes());
}

bool VantrelLevel::AllBottlesCompleted() const { return Field().AllBottlesCompleted(); }

bool VantrelLevel::AllBottlesPrecompleted() const { return Field().AllBottlesPrecompleted(); }

void VantrelLevel::CheckIsLevelCompleted() {
  if (AllBottlesCompleted()) {
    LevelCompleting();
  } else {
    signalBus_->Fire<LevelNotCompleted>();
  }
}

void VantrelLevel::LevelCompleting() {
  // Bottles are disabled ahead of the check below, so they are disabled even when the level's end
  // does not start.
  DisableBottles();
  const std::shared_ptr<const GameStatus> status = status_->CurrentStatus();
  if ((status && (status->IsPreFinalState() || status->IsFinalState())) || completed_) return;
  // The flag is set before the signals go out, so a listener that calls back into this method
  // cannot start the end twice.
  completed_ = true;
  signalBus_->Fire<Game::LevelCompleting>();
  signalBus_->Fire<DisableButtons>();
  winPause_ = engine::Tweens::DelayedCall(kWinPause, [this] { AfterWinPause(); }, true).SetTarget(*this);
}

void VantrelLevel::AfterWinPause() {
  for (const auto& show : scoreShows_) {
    if (!show->IsActive()) continue;
    std::vector<Bottle*> bottles = Bottles();
    // The first active show alone decides when the window opens. The callback holds the signal bus
    // itself, not this level, so it does not depend on the level still being there.
    show->ShowScore(bottles).OnComplete([signalBus = signalBus_] { signalBus->Fire<LevelCompletedWindowOpening>(); });
    return;
  }
  signalBus_->Fire<LevelCompletedWindowOpening>();
}

void VantrelLevel::DisableBottles() {
  for (Bottle* bottle : Bottles()) bottle->DisableBottle();
}

}  // namespace Game
