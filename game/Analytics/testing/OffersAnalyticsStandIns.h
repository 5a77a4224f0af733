#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"
#include "game/Shared/GlobalDateTime/IGlobalDateTimeProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shop/Logic/IItemPurchaseDataProvider.h"

namespace Game::testing {

// The chips the player holds, set by the test.
class HeldChips final : public IJigsawPuzzleChipProvider {
 public:
  int ChipsCount() const override { return count; }
  void SetChipsCount(int value) override { count = value; }
  bool AbleToPutChip() const override { return count > 0; }
  void TakeChip() override { --count; }
  void AddChips(int added) override { count += added; }
  engine::Task<void> WatchAdToGetChip() override { co_return; }
  int count = 0;
};

// Shop items by id with their payment and coin price.
class PricedItems final : public Shop::IItemPurchaseDataProvider {
 public:
  Shop::PurchaseType GetPurchaseType(std::string_view id) const override { return items.at(std::string(id)).first; }
  bool TryGetPrice(std::string_view id, std::int32_t& price) const override {
    const auto& [type, coins] = items.at(std::string(id));
    price = type == Shop::PurchaseType::Coins ? coins : 0;
    return type == Shop::PurchaseType::Coins;
  }
  std::map<std::string, std::pair<Shop::PurchaseType, std::int32_t>> items;
};

// A network time that is known or not as the test sets it; counts the asks that may start a fetch.
class KnownNetworkTime final : public IGlobalDateTimeProvider {
 public:
  std::optional<Corvath::Saves::UtcTime> TryGetCurrentGlobalDateTime() override {
    ++fetchingAsks;
    return now;
  }
  std::optional<Corvath::Saves::UtcTime> KnownGlobalDateTime() const override { return now; }
  std::optional<Corvath::Saves::UtcTime> now;
  int fetchingAsks = 0;
};

// Declares the signals that the challenge, jigsaw, live-event and store families and the shop, roulette and
// offer-ladder routers follow, and binds stand-ins of the services they read beyond the main router's: no
// chips, no shop item, no championship event and no network time.
void BindOffersAnalyticsStandIns(engine::DiContainer& container, const std::shared_ptr<engine::SignalBus>& signals,
                                 std::shared_ptr<Corvath::Saves::SaveableServices> saves,
                                 std::shared_ptr<ILevelProvider> levels);

}  // namespace Game::testing
