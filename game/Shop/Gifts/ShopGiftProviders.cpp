/*
 * Turns claimed skin gifts into shop items. Both providers listen for the same ClaimGift signal
 * and split it by its roulette flag: the box provider opens an item for purchase and announces the
 * claim window, while the roulette provider buys the item outright and shows it on a later signal.
 * The item itself comes from the shared chooser, which filters the group's items and picks one.
 * Initialize has to run before a gift is claimed, as it makes the subscriptions.
 */
#include "game/Shop/Gifts/ShopGiftProviders.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game::Shop {

namespace {
const engine::Logger kGiftsLog{"Shop"};
const engine::Logger kRouletteGiftLog{"Roulette"};
}  // namespace

std::optional<ShopGroup> GiftGroup(GiftType gift) {
  switch (gift) {
    case GiftType::SortCubeShopItem:
      return ShopGroup::SortCubes;
    case GiftType::SortBottleShopItem:
      return ShopGroup::SortBottles;
    case GiftType::ShapesBlockShopItem:
      return ShopGroup::ShapesBlocks;
    case GiftType::BackgroundShopItem:
      return ShopGroup::Backgrounds;
    default:
      return std::nullopt;
  }
}

GiftType GroupGift(ShopGroup group) {
  switch (group) {
    case ShopGroup::SortCubes:
      return GiftType::SortCubeShopItem;
    case ShopGroup::SortBottles:
      return GiftType::SortBottleShopItem;
    case ShopGroup::Backgrounds:
      return GiftType::BackgroundShopItem;
    case ShopGroup::ShapesBlocks:
      return GiftType::ShapesBlockShopItem;
    // Does not round-trip: GiftGroup gives no group for an undo.
    default:
      return GiftType::SortUndo;
  }
}

std::shared_ptr<IShopItem> ShopGiftChooser::Choose(ShopGroup group,
                                                   const std::function<bool(const IShopItem&)>& filter) {
  // Runs before the candidates are checked, so even a gift that finds no item uses up this
  // one-time tab selection.
  if (!saver_->IsTabWithAvailableItemsShown()) {
    saver_->SetFirstTabShown();
    groups_->SelectGroup(group);
  }
  std::vector<std::shared_ptr<IShopItem>> candidates = shop_->GetItemsOfGroup(group);
  std::erase_if(candidates, [&filter](const auto& item) { return !filter(*item); });
  if (candidates.empty()) return nullptr;
  // The size serves as the exclusive upper bound: three candidates give an index of 0, 1 or 2. The
  // empty list has already returned.
  const std::size_t index =
      configs_->GeneralConfig.RandomizeGiftDrops
          ? static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))
          : 0;
  return candidates[index];
}

namespace {
// An item counts as a possible box gift only until it is opened, so the same one is not granted
// twice.
bool IsClosedGiftBoxItem(const IShopItem& item) {
  return item.OpenToBuyCondition() == OpenToBuyCondition::GiftBox && !item.IsOpenedToBuy();
}
}  // namespace

void ShopBoxGiftProvider::Initialize() {
  claimGift_ = Signals().Subscribe<ClaimGift>([this](const ClaimGift& gift) { OnClaimGift(gift); });
}

std::vector<GiftType> ShopBoxGiftProvider::GetAvailableGifts() const {
  std::vector<GiftType> gifts;
  for (const auto& item : Shop().Items()) {
    if (IsClosedGiftBoxItem(*item)) gifts.push_back(GroupGift(item->ShopGroup()));
  }
  return gifts;
}

// The box gift opens the item for purchase; the claim window offers it. A group with nothing left to open
// grants nothing, so no claim window shows an item.
void ShopBoxGiftProvider::OnClaimGift(const ClaimGift& gift) {
  // Cleared for any claimed gift, including roulette and non-skin ones, so LastGift never reports
  // an item from an earlier gift.
  lastGift_.reset();
  const std::optional<ShopGroup> group = GiftGroup(gift.Gift);
  if (gift.RouletteGift || !group) return;
  const std::shared_ptr<IShopItem> item = Choose(*group, IsClosedGiftBoxItem);
  if (!item) {
    kGiftsLog.Warning("No " + std::string(engine::EnumToName(*group)) + " item left to open as a gift.");
    return;
  }
  item->OpenToBuy();
  // Stored before the signals go out, so a listener that asks for LastGift already finds this
  // item.
  lastGift_ = item->Id();
  Signals().Fire(ShopItemUnlocked{item->Id(), "DropBox"});
  kGiftsLog.Info("OpenClaimGiftWindow signal.");
  Signals().Fire(OpenClaimGiftWindow{item->Id(), *group});
}

void ShopRouletteGiftProvider::Initialize() {
  subscriptions_.push_back(Signals().Subscribe<ClaimGift>([this](const ClaimGift& gift) { OnClaimGift(gift); }));
  subscriptions_.push_back(Signals().Subscribe<Game::Shop::ShowClaimedGift>([this] { ShowClaimedGift(); }));
}

void ShopRouletteGiftProvider::OnClaimGift(const ClaimGift& gift) {
  const std::optional<ShopGroup> group = GiftGroup(gift.Gift);
  // Box gifts and non-skin gifts return before the stored id is cleared, so they leave the last
  // roulette item showable.
  if (!gift.RouletteGift || !group) return;
  // A gift that finds nothing to give leaves nothing to show: the last one is not shown again.
  lastGiftId_.clear();
  // Items not yet open for purchase qualify too, which is why the chosen one is opened before it
  // is bought.
  const std::shared_ptr<IShopItem> item =
      Choose(*group, [](const IShopItem& candidate) { return !candidate.IsBought() && !candidate.IsBoughtByDefault(); });
  if (!item) {
    kRouletteGiftLog.Warning("No " + std::string(engine::EnumToName(*group)) + " item left to give.");
    return;
  }
  item->OpenToBuy();
  item->Buy(1, false, true);
  kRouletteGiftLog.Info(item->Id());
  Signals().Fire(ShopItemUnlocked{item->Id(), "RouletteGift"});
  lastGiftId_ = item->Id();
  shopGroup_ = *group;
}

void ShopRouletteGiftProvider::ShowClaimedGift() {
  // Empty when no roulette skin was given or the latest one found no item, so no preview opens.
  if (lastGiftId_.empty()) return;
  Signals().Fire(OpenReceivedItemPreviewWindow{lastGiftId_, shopGroup_});
}

}  // namespace Game::Shop
