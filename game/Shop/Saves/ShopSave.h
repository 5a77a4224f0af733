#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game::Shop {

// The saved state of one shop item. `Payment`: 0 never bought, above 0 bought (the price paid, or 1),
// -1 taken back after the configuration priced a default item.
struct ItemSave {
  std::string Id;
  std::int32_t Payment = 0;
  bool IsBoughtByDefault = false;
  bool IsOpenedToBuy = false;
  bool IsAppliedByDefault = false;
  bool IsAppliedByPlayer = false;

  // Owned, open and applied as a configuration default.
  static ItemSave Default(std::string id) { return {std::move(id), 1, true, true, true, false}; }
};

// Every shop item's state and the flags of the shop's views. The items hold their entries by reference,
// so the entries sit in a deque: appending one never moves the others.
struct ShopSaveComponent : Corvath::Saves::ISaveComponent {
  std::deque<ItemSave> ShopItems;
  bool IsMainTutorialPassed = false;
  bool IsAdditionalTutorialPassed = false;
  bool IsFirstTabShown = false;
  std::optional<Corvath::Saves::UtcTime> ShopMoreCoinsButtonTimerEndPrediction;
  std::vector<std::string> NotifiedItems;
};

CORVATH_SAVE_FIELDS(ItemSave, Id, Payment, IsBoughtByDefault, IsOpenedToBuy, IsAppliedByDefault, IsAppliedByPlayer)
CORVATH_SAVE_FIELDS(ShopSaveComponent, ShopItems, IsMainTutorialPassed, IsAdditionalTutorialPassed, IsFirstTabShown,
                    ShopMoreCoinsButtonTimerEndPrediction, NotifiedItems)

}  // namespace Game::Shop

CORVATH_SAVE_COMPONENT(Game::Shop::ShopSaveComponent, "ShopSave");
