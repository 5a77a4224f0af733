/*
 * Keeps the undo stock in step with the level's life and reverts pours from the recorded history.
 * `Initialize` only subscribes; until `PrepareHomeWindow` creates the preferences, counts read as
 * 0 and writes are dropped. Level start and restart then set the stock by `SortUndoRules`, while
 * undos, gifts and ads change it through `SetUndoCount`, which also tells the listeners.
 */
#include "game/SortGame/Boosters/UndoSystem.h"

#include "engine/core/Log.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Rules/SortUndoRules.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

UndoSystem::UndoSystem(UndoSystemParts parts) : parts_(std::move(parts)) {}

void UndoSystem::Initialize() {
  engine::SignalBus& bus = *parts_.signalBus;
  subscriptions_.push_back(bus.Subscribe<Flow::PrepareHomeWindow>([this] { MakePreferences(); }));
  subscriptions_.push_back(bus.Subscribe<LevelCreated>([this] { OnLevelCreated(); }));
  subscriptions_.push_back(bus.Subscribe<LevelStarting>([this] { OnLevelStarting(); }));
  // A build that comes after `LevelStarting` sets the flag too late for that start; clearing it
  // here keeps it from deciding the next one.
  subscriptions_.push_back(bus.Subscribe<LevelStarted>([this] { builtLevelContinued_.reset(); }));
  subscriptions_.push_back(bus.Subscribe<LevelRestarting>([this] { OnLevelRestarting(); }));
  subscriptions_.push_back(bus.Subscribe<ClaimGift>([this](const ClaimGift& gift) { OnGift(gift); }));
}

void UndoSystem::MakePreferences() {
  // The signal can come again; the preferences already made are then kept.
  if (stock_) return;
  stock_.emplace("StoredUndoCount", Config().defaultUndoCount);
  used_.emplace("UsedUndoCount", 0);
}

void UndoSystem::SetUndoCount(int count) {
  if (!stock_) return;
  stock_->SetValue(count);
  countChanged_.Raise({count});
}

void UndoSystem::SetUsedUndoCount(int count) {
  if (used_) used_->SetValue(count);
}

// The build fires LevelCreated before it empties the history for the new level.
void UndoSystem::OnLevelCreated() { builtLevelContinued_ = parts_.controller->HaveAnyStateForCurrentLevel(); }

void UndoSystem::OnLevelStarting() {
  const bool continued = builtLevelContinued_.value_or(parts_.controller->HaveAnyStateForCurrentLevel());
  // Cleared before the mode check, so that a start in another mode does not leave the answer for a
  // later sort level.
  builtLevelContinued_.reset();
  if (!InSortMode()) return;
  SetUsedUndoCount(0);
  const UndoLevelStart start =
      SortUndoRules::AtLevelStart(UndoCount(), Config().defaultUndoCount, parts_.challenges->Active(), continued);
  // This is not always the new stock: with 7 in stock and a default of 3, a fresh level records 7
  // here and sets the stock to 3.
  undoOnLevelStart_ = start.undoOnLevelStart;
  if (start.stock != UndoCount()) SetUndoCount(start.stock);
}

void UndoSystem::OnLevelRestarting() {
  if (!InSortMode()) return;
  const UndoRestartType type = Config().undoRestartType;
  // `UsePlayerUndo` is not listed, so a restart under it keeps the stock and raises no change
  // event.
  if (type == UndoRestartType::UseLowestPlayerOrRestart || type == UndoRestartType::UseMult ||
      type == UndoRestartType::UseStrictCounter) {
    SetUndoCount(SortUndoRules::StockAfterRestart(type, Config().restartUndoValue, UndoCount()));
  }
  SetUsedUndoCount(0);
  undoOnLevelStart_ = UndoCount();
}

void UndoSystem::Undo() {
  ISortLevelField& field = *parts_.field;
  if (!field.HasLevel() || field.CubesMoving()) return;
  const auto step = SortUndoRules::FindStep(parts_.model->LevelStates, parts_.levels->CurrentLevelNumber());
  if (!step) return;
  field.RevertPour(step->takeOutPosition, step->putInPosition, step->cubes);
  // Both states of the pour go, and the signal below has the reverted field recorded again. Two
  // states thus end as one, and the next undo finds the pour before.
  parts_.controller->RemoveState(step->older);
  parts_.controller->RemoveState(step->newest);
  parts_.signalBus->Fire<SortLevelViewUpdated>();
  SetUndoCount(UndoCount() - 1);
  SetUsedUndoCount(UsedUndoCount() + 1);
  // Fired last, so that listeners see both counts already updated.
  parts_.signalBus->Fire<SortUndoUsed>();
}

void UndoSystem::OnGift(const ClaimGift& gift) {
  if (gift.Gift != GiftType::SortUndo) return;
  engine::Log::Info("[UndoSystem] GiftClaimed +1 undo in sort mode.");
  SetUndoCount(UndoCount() + gift.Count);
}

void UndoSystem::WatchAdToGetUndoes() {
  if (!parts_.advertiser || !parts_.advertiser->IsRewardedAdReady()) return;
  // The task is not awaited, which is why `WatchAd` catches and logs its exceptions itself.
  WatchAd();
}

// Input comes back whatever the ad's end, a failure included.
engine::Task<void> UndoSystem::WatchAd() {
  parts_.signalBus->Fire<BlockInput>();
  try {
    const Corvath::Ads::ShownAdResult shown = co_await parts_.advertiser->ShowRewardedAd(Placement);
    // The stock is read after the wait, so a change made while the ad ran is kept.
    if (shown.AdResult == Corvath::Ads::AdResult::Watched) SetUndoCount(UndoCount() + Config().undoCountPerAd);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  parts_.signalBus->Fire<ResumeInput>();
}

}  // namespace Game
