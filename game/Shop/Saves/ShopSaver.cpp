#include "game/Shop/Saves/ShopSaver.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "framework/Scripts/Utils/StringExtensions.h"

namespace Game::Shop {

namespace {

const engine::Logger kLog{"Shop"};

using Corvath::Utils::StringExtensions;

ItemSave* FindEntry(std::deque<ItemSave>& entries, std::string_view id) {
  const auto found = std::find_if(entries.begin(), entries.end(), [id](const ItemSave& entry) {
    return StringExtensions::EqualsIgnoreCase(entry.Id, id);
  });
  return found == entries.end() ? nullptr : &*found;
}

bool IsApplied(const ItemSave& entry) { return entry.IsAppliedByDefault || entry.IsAppliedByPlayer; }

// Bought by the player, not handed out as a configuration default.
bool IsPaidByPlayer(const ItemSave& entry) { return entry.Payment > 0 && !entry.IsBoughtByDefault; }

// The group listing the id, matched ignoring case as an item's entry is found.
std::optional<ShopGroup> GroupOf(const GeneralConfig& general, std::string_view id) {
  for (const ShopGroupData& group : general.ShopGroups) {
    if (group.ContainsItem(id)) return group.ShopGroup;
  }
  return std::nullopt;
}

}  // namespace

ShopSaveComponent ShopSaver::PrepareInitialSave() {
  save_ = ShopSaveComponent{};
  for (const ItemData& item : configs_->ShopItemsConfig.Items) {
    if (item.IsDefault) save_.ShopItems.push_back(ItemSave::Default(item.Id));
  }
  return save_;
}

void ShopSaver::Deserialize(const ShopSaveComponent& save, Corvath::Saves::UtcTime) {
  save_ = save;
  UpdateAvailableItems();
  UpdateChangedDefaultItems();
  Save();
}

ItemSave& ShopSaver::GetSaveForItem(std::string_view id) {
  if (ItemSave* entry = FindEntry(save_.ShopItems, id)) return *entry;
  save_.ShopItems.push_back(ItemSave{std::string(id)});
  return save_.ShopItems.back();
}

// Drops the entries no group lists any more and gives every group an applied entry. What the player paid
// for stays whatever the configuration lists: the purchase is theirs when a group lists the item again.
void ShopSaver::UpdateAvailableItems() {
  const GeneralConfig& general = configs_->GeneralConfig;
  const auto removed = std::erase_if(save_.ShopItems, [&general](const ItemSave& entry) {
    if (GroupOf(general, entry.Id)) return false;
    if (!IsPaidByPlayer(entry)) return true;
    kLog.Warning("The bought item " + entry.Id + " is in no shop group; its purchase is kept.");
    return false;
  });
  for (const ShopGroupData& group : general.ShopGroups) {
    // A group without items has nothing to apply; the other groups are still repaired.
    if (group.Items.empty()) {
      kLog.Warning("Shop group " + std::string(engine::EnumToName(group.ShopGroup)) + " lists no items.");
      continue;
    }
    const bool hasApplied = std::any_of(save_.ShopItems.begin(), save_.ShopItems.end(), [&group](const ItemSave& e) {
      return group.ContainsItem(e.Id) && IsApplied(e);
    });
    if (!hasApplied) GetSaveForItem(group.Items.front()).IsAppliedByDefault = true;
  }
  kLog.Info("Removed items from shop number: " + std::to_string(removed));
}

// A new default of a group replaces the entry applied by default in that group. An entry the player paid
// for keeps its purchase and only loses the default mark; a group where the player chose is left alone
// and the later defaults are still looked at.
void ShopSaver::UpdateChangedDefaultItems() {
  const GeneralConfig& general = configs_->GeneralConfig;
  for (const ItemData& item : configs_->ShopItemsConfig.Items) {
    if (!item.IsDefault || FindEntry(save_.ShopItems, item.Id) != nullptr) continue;
    const std::optional<ShopGroup> group = GroupOf(general, item.Id);
    const auto previous = std::find_if(save_.ShopItems.begin(), save_.ShopItems.end(), [&](const ItemSave& e) {
      return e.IsAppliedByDefault && GroupOf(general, e.Id) == group;
    });
    if (previous == save_.ShopItems.end()) continue;
    if (IsPaidByPlayer(*previous)) {
      previous->IsAppliedByDefault = false;
    } else {
      save_.ShopItems.erase(previous);
    }
    save_.ShopItems.push_back(ItemSave::Default(item.Id));
  }
}

void ShopSaver::SetMainTutorialPassed() {
  save_.IsMainTutorialPassed = true;
  Save();
}

void ShopSaver::SetAdditionalTutorialPassed() {
  save_.IsAdditionalTutorialPassed = true;
  Save();
}

void ShopSaver::SetFirstTabShown() {
  save_.IsFirstTabShown = true;
  Save();
}

void ShopSaver::SaveShopMoreCoinsButtonTimerEndPrediction(std::optional<Corvath::Saves::UtcTime> value) {
  save_.ShopMoreCoinsButtonTimerEndPrediction = value;
  Save();
}

void ShopSaver::SaveNotifiedItem(const std::string& id) {
  if (std::find(save_.NotifiedItems.begin(), save_.NotifiedItems.end(), id) != save_.NotifiedItems.end()) return;
  save_.NotifiedItems.push_back(id);
  Save();
}

}  // namespace Game::Shop
