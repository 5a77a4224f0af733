#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/ShopGroupProvider.h"
#include "game/Shop/Saves/ShopSaver.h"

namespace Game::Shop {

// The progress an unlock condition compares with an item's target value.
class ShopUnlockProgress {
 public:
  // The challenges record is optional: a game without challenges has none.
  ShopUnlockProgress(std::shared_ptr<LevelProvider> levels, std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                     std::vector<std::shared_ptr<IChallengesSaver>> challenges);

  // None for the conditions without progress (None, GiftBox) and for Challenges without any saved challenge.
  std::optional<std::int32_t> ValueFor(OpenToBuyCondition condition) const;

 private:
  std::optional<std::int32_t> HighestCompletedChallenge() const;

  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::vector<std::shared_ptr<IChallengesSaver>> challenges_;
};

// How strict a check is and what it does on a pass: at a level end the opening also picks the shop's first
// tab; the check before the shop window opens reports openings; the one at the home start opens silently.
enum class UnlockCheckKind { Simple, Strong, OnStartStrong };

// Opens each registered item whose condition the progress meets and closes the others (unless bought or
// applied). A failing check logs its error and lets its sequence go on.
class UnlockCheckCommand : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<ShopSaver> saver, std::shared_ptr<IShopGroupProvider> groups,
              std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<LevelProvider> levels,
              std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
              std::vector<std::shared_ptr<IChallengesSaver>> challenges);

 protected:
  explicit UnlockCheckCommand(UnlockCheckKind kind) : kind_(kind) {}
  void Perform() override;

 private:
  void CheckAll();
  void Check(IShopItem& item);
  bool Passes(const IShopItem& item, std::int32_t progress) const;
  void OpenByLevel(IShopItem& item);
  void ShowFirstTab(const IShopItem& item);

  UnlockCheckKind kind_;
  std::shared_ptr<IShop> shop_;
  std::shared_ptr<ShopSaver> saver_;
  std::shared_ptr<IShopGroupProvider> groups_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::optional<ShopUnlockProgress> progress_;
};

// After a level, time-attack level or challenge: at least the target opens, and sets the first tab once.
class SimpleCheckUpdateOpenedToBuyShopItemsCommand final : public UnlockCheckCommand {
 public:
  SimpleCheckUpdateOpenedToBuyShopItemsCommand() : UnlockCheckCommand(UnlockCheckKind::Simple) {}
};

// Before the shop window opens: more than the target opens, reported as "ReachLevel".
class StrongCheckUpdateOpenedToBuyShopItemsCommand final : public UnlockCheckCommand {
 public:
  StrongCheckUpdateOpenedToBuyShopItemsCommand() : UnlockCheckCommand(UnlockCheckKind::Strong) {}
};

// At the home start: more than the target opens, silently.
class OnStartStrongCheckUpdateOpenedToBuyShopItemsCommand final : public UnlockCheckCommand {
 public:
  OnStartStrongCheckUpdateOpenedToBuyShopItemsCommand() : UnlockCheckCommand(UnlockCheckKind::OnStartStrong) {}
};

// Follows the configuration's prices: a priced item owned as a default is taken back, a free open item is
// bought. A failing check logs its error and lets its sequence go on.
class ConfigPurchasesCheckCommand : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<IShop> shop) { shop_ = std::move(shop); }

 protected:
  explicit ConfigPurchasesCheckCommand(bool notify) : notify_(notify) {}
  void Perform() override;

 private:
  void Check(IShopItem& item) const;

  bool notify_;
  std::shared_ptr<IShop> shop_;
};

// Each change fires ShopItemUpdated, so it is saved.
class CheckUpdateBoughtShopItemsFromConfigsCommand final : public ConfigPurchasesCheckCommand {
 public:
  CheckUpdateBoughtShopItemsFromConfigsCommand() : ConfigPurchasesCheckCommand(true) {}
};

// At the home start, silently: the preparation before it has scheduled a save already.
class OnStartCheckUpdateBoughtShopItemsFromConfigsCommand final : public ConfigPurchasesCheckCommand {
 public:
  OnStartCheckUpdateBoughtShopItemsFromConfigsCommand() : ConfigPurchasesCheckCommand(false) {}
};

}  // namespace Game::Shop
