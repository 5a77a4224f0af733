#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/BoosterEvent.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/SortLevelController.h"
#include "game/SortGame/SortLevelModel.h"
#include "game/SortGame/SortModeConfigs.h"

namespace Game {

struct UndoCountChanged {
  int count = 0;
};

class IUndoSystem {
 public:
  virtual ~IUndoSystem() = default;
  virtual int UndoCount() const = 0;
  // Stores the stock and raises the change event (the store's undo bundle adds through it).
  virtual void SetUndoCount(int count) = 0;
  virtual int UsedUndoCount() const = 0;
  virtual void SetUsedUndoCount(int count) = 0;
  virtual int UndoOnLevelStart() const = 0;
  virtual bool HavePreviousState() const = 0;
  virtual void Undo() = 0;
  virtual bool HaveUndoCount() const = 0;
  // Offers the rewarded ad and returns at once.
  virtual void WatchAdToGetUndoes() = 0;
  [[nodiscard]] virtual engine::Subscription OnUndoCountChanged(
      std::function<void(const UndoCountChanged&)> handler) = 0;
};

// Everything the undo needs besides its configuration.
struct UndoSystemParts {
  std::shared_ptr<SortModeConfigs> configs;
  std::shared_ptr<ISortLevelField> field;
  std::shared_ptr<SortLevelModel> model;
  std::shared_ptr<SortLevelController> controller;
  std::shared_ptr<ILevelProvider> levels;
  std::shared_ptr<IChallengesLevelProvider> challenges;
  std::shared_ptr<engine::SignalBus> signalBus;
  // None bound: no rewarded ad is ever ready.
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser;
};

// Takes back the player's last pour on a plain sort level, from a stock kept in the preferences: the
// default at every fresh level, a rule at a restart, more for a watched ad or a gift.
class UndoSystem final : public IUndoSystem, public engine::IInitializable {
 public:
  static constexpr const char* Placement = "SortUndo";

  explicit UndoSystem(UndoSystemParts parts);

  // Subscribes; the two preferences are made at `PrepareHomeWindow`, once the configuration is applied.
  void Initialize() override;

  int UndoCount() const override { return stock_ ? stock_->Value() : 0; }
  void SetUndoCount(int count) override;
  int UsedUndoCount() const override { return used_ ? used_->Value() : 0; }
  void SetUsedUndoCount(int count) override;
  int UndoOnLevelStart() const override { return undoOnLevelStart_; }
  bool HavePreviousState() const override { return parts_.controller->HavePreviousState(); }
  // Not taken while a pour's cubes still fly: the history records the field only once they land.
  void Undo() override;
  bool HaveUndoCount() const override { return UndoCount() > 0; }
  void WatchAdToGetUndoes() override;
  engine::Subscription OnUndoCountChanged(std::function<void(const UndoCountChanged&)> handler) override {
    return countChanged_.Subscribe(std::move(handler));
  }

 private:
  const SortUndoConfig& Config() const { return parts_.configs->UndoConfig; }
  bool InSortMode() const { return parts_.levels->CurrentMode() == GameMode::Sort; }
  void MakePreferences();
  void OnLevelCreated();
  void OnLevelStarting();
  void OnLevelRestarting();
  void OnGift(const ClaimGift& gift);
  engine::Task<void> WatchAd();

  UndoSystemParts parts_;
  std::optional<Corvath::Utils::StoredPreference<int>> stock_;
  std::optional<Corvath::Utils::StoredPreference<int>> used_;
  int undoOnLevelStart_ = 0;
  // Whether the level built since the last start was being continued, told by the history before the
  // build emptied it; the sort build runs inside the level-start sequence, before this system hears it.
  std::optional<bool> builtLevelContinued_;
  BoosterEvent<UndoCountChanged> countChanged_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
