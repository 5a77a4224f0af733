/*
 * Opens and closes shop items for purchase by the player's progress, and buys or takes back items
 * to match their configured prices. Each run walks a copy of the shop's item list; an unlock check
 * looks up the progress for the item's condition, compares it with the item's target and then acts
 * by the command's kind. Inject has to come before Perform, which uses the shop and the progress
 * without testing them.
 */
#include "game/Shop/Flow/ShopUnlockChecks.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

namespace {

const engine::Logger kUnlockChecksLog{"Shop"};

// Runs one check; an error is logged and ends only this check.
template <class Body>
void RunShopCheck(const char* name, Body body) {
  try {
    body();
  } catch (const std::exception& error) {
    kUnlockChecksLog.Error(std::string(name) + " failed: " + error.what());
  }
}

}  // namespace

ShopUnlockProgress::ShopUnlockProgress(std::shared_ptr<LevelProvider> levels,
                                       std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                       std::vector<std::shared_ptr<IChallengesSaver>> challenges)
    : levels_(std::move(levels)), timeAttack_(std::move(timeAttack)), challenges_(std::move(challenges)) {}

std::optional<std::int32_t> ShopUnlockProgress::ValueFor(OpenToBuyCondition condition) const {
  switch (condition) {
    case OpenToBuyCondition::Sort:
      return levels_->CurrentSortLevelNumber().Get();
    case OpenToBuyCondition::Shapes:
      return levels_->CurrentMordaneLevelNumber().Get();
    case OpenToBuyCondition::TimeAttack:
      return timeAttack_->CurrentLevel();
    case OpenToBuyCondition::Challenges:
      return HighestCompletedChallenge();
    case OpenToBuyCondition::None:
    case OpenToBuyCondition::GiftBox:
      break;
  }
  return std::nullopt;
}

// Reads only the first record in the list. A record with entries but none completed gives 0, not
// an empty result, so a target above 0 then fails and the item may be closed. With 4 and 10
// completed and 12 not, the result is 10.
std::optional<std::int32_t> ShopUnlockProgress::HighestCompletedChallenge() const {
  if (challenges_.empty() || challenges_.front()->Challenges().empty()) return std::nullopt;
  std::int32_t highest = 0;
  for (const ChallengeSaveData& challenge : challenges_.front()->Challenges()) {
    if (challenge.Completed) highest = std::max(highest, challenge.LevelNumber);
  }
  return highest;
}

void UnlockCheckCommand::Inject(std::shared_ptr<IShop> shop, std::shared_ptr<ShopSaver> saver,
                                std::shared_ptr<IShopGroupProvider> groups, std::shared_ptr<engine::SignalBus> signals,
                                std::shared_ptr<LevelProvider> levels,
                                std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                std::vector<std::shared_ptr<IChallengesSaver>> challenges) {
  shop_ = std::move(shop);
  saver_ = std::move(saver);
  groups_ = std::move(groups);
  signals_ = std::move(signals);
  progress_.emplace(std::move(levels), std::move(timeAttack), std::move(challenges));
}

void UnlockCheckCommand::Perform() {
  RunShopCheck("Opening shop items", [this] { CheckAll(); });
}

void UnlockCheckCommand::CheckAll() {
  kUnlockChecksLog.Info("Try open to buy shop items.");
  // A copy: a listener of an opening may register items.
  const std::vector<std::shared_ptr<IShopItem>> items = shop_->Items();
  for (const auto& item : items) Check(*item);
}

void UnlockCheckCommand::Check(IShopItem& item) {
  // Handled before the progress lookup, which has no value for None and would leave the item
  // untouched.
  if (item.OpenToBuyCondition() == OpenToBuyCondition::None) {
    item.OpenToBuy();
    return;
  }
  const std::optional<std::int32_t> progress = progress_->ValueFor(item.OpenToBuyCondition());
  // No value is not a failed check: the item keeps its state, so an open GiftBox item is not
  // closed here.
  if (!progress) return;
  if (!Passes(item, *progress)) {
    if (item.IsOpenedToBuy() && !item.IsBought() && !item.IsApplied()) item.CloseToBuy();
    return;
  }
  OpenByLevel(item);
}

// For a target of 10, progress 10 passes a Simple check (10 >= 10) but not a Strong or
// OnStartStrong one (10 > 10), which needs 11. Challenges is at-least for every kind, as its
// progress is the number of a challenge already completed.
bool UnlockCheckCommand::Passes(const IShopItem& item, std::int32_t progress) const {
  const bool strict = kind_ != UnlockCheckKind::Simple && item.OpenToBuyCondition() != OpenToBuyCondition::Challenges;
  return strict ? progress > item.OpenToBuyTargetValue() : progress >= item.OpenToBuyTargetValue();
}

void UnlockCheckCommand::OpenByLevel(IShopItem& item) {
  switch (kind_) {
    case UnlockCheckKind::Simple:
      item.OpenToBuy();
      ShowFirstTab(item);
      return;
    case UnlockCheckKind::Strong:
      // An open item is skipped, so repeated checks do not report it again.
      if (item.IsOpenedToBuy()) return;
      signals_->Fire(ShopItemUnlocked{item.Id(), "ReachLevel"});
      item.OpenToBuy();
      return;
    case UnlockCheckKind::OnStartStrong:
      if (!item.IsOpenedToBuy()) item.OpenToBuy();
      return;
  }
}

void UnlockCheckCommand::ShowFirstTab(const IShopItem& item) {
  // The saved flag limits the choice to one item: the first to pass in the shop's order, even if
  // it was open already.
  if (saver_->IsTabWithAvailableItemsShown()) return;
  saver_->SetFirstTabShown();
  groups_->SelectGroup(item.ShopGroup());
}

void ConfigPurchasesCheckCommand::Perform() {
  RunShopCheck("Updating bought shop items", [this] {
    const std::vector<std::shared_ptr<IShopItem>> items = shop_->Items();
    for (const auto& item : items) Check(*item);
  });
}

void ConfigPurchasesCheckCommand::Check(IShopItem& item) const {
  // A positive price and a purchase type are both needed: Coins at price 0 counts as free.
  const bool priced = item.Price() > 0 && item.PurchaseType() != PurchaseType::None;
  if (priced) {
    if (item.IsBoughtByDefault()) item.Return(notify_);
    return;
  }
  if (item.IsOpenedToBuy() && !item.IsBought()) item.Buy(1, false, notify_);
}

}  // namespace Game::Shop
