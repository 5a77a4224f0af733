/*
 * Grants a won sector in two steps: ApplyGift hands the gift over, and AnimateApply later signals
 * that it can be shown. Coins go through the inherited reward calls, boosters and skins through a
 * ClaimGift signal. SetAmount has to come before ApplyGift, because the stored amount starts at 0.
 */
#include "game/Shared/Roulette/RouletteGifts.h"

#include <algorithm>

#include "framework/Shared/Wallet/Transaction.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shop/Logic/ShopSignals.h"

namespace Game {
namespace {

// The configured amount toward zero.
std::int32_t RouletteGiftAmount(float amount) { return static_cast<std::int32_t>(amount); }

}  // namespace

CoinsRouletteGift::CoinsRouletteGift(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                                     std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                                     std::shared_ptr<engine::SignalBus> signalBus)
    : CoinsReward(std::move(wallet), std::move(money)), signalBus_(std::move(signalBus)) {
  SetAdditionalSourceInfo(SourceInfo);
}

// The fraction is dropped on storing, so 2.9 is kept, paid and reported by Count() as 2.
void CoinsRouletteGift::SetAmount(float amount) { amount_ = RouletteGiftAmount(amount); }

void CoinsRouletteGift::ApplyGift() {
  Calculate();
  Apply();
}

void CoinsRouletteGift::AnimateApply() { signalBus_->Fire<Corvath::Wallet::UpdateCoins>(); }

void BoosterRouletteGift::SetAmount(float amount) { amount_ = RouletteGiftAmount(amount); }

void BoosterRouletteGift::ApplyGift() { signalBus_->Fire(ClaimGift{StandardGiftType(), amount_, true}); }

bool SkinRouletteGift::IsAvailable() const {
  const auto items = shop_->GetItemsOfGroup(Group());
  // The shop is asked anew at each call, so the sector becomes unavailable once the group's last
  // item is bought. An empty group is unavailable too, as any_of over nothing is false.
  return std::any_of(items.begin(), items.end(),
                     [](const std::shared_ptr<Shop::IShopItem>& item) { return !item->IsBought(); });
}

void SkinRouletteGift::SetAmount(float amount) { amount_ = RouletteGiftAmount(amount); }

void SkinRouletteGift::ApplyGift() { signalBus_->Fire(ClaimGift{StandardGiftType(), amount_, true}); }

void SkinRouletteGift::AnimateApply() { signalBus_->Fire<Shop::ShowClaimedGift>(); }

}  // namespace Game
