/*
 * Keeps the chip balance in a stored preference and announces every change made through it. Gifts
 * and watched ads both end in SetChipsCount, which writes before it fires ChipCountUpdated, so a
 * listener reads the new balance. Initialize must run first, since SetChipsCount dereferences the
 * optional created there.
 */
#include "game/JigsawPuzzle/JigsawPuzzleChipProvider.h"

#include "engine/core/Log.h"
#include "game/JigsawPuzzle/JigsawSignals.h"

namespace Game {

void JigsawPuzzleChipProvider::Initialize() {
  storedChipsCount_.emplace("StoredChipsCount", 0);
  subscriptions_.push_back(signalBus_->Subscribe<ClaimGift>([this](const ClaimGift& gift) { OnGift(gift); }));
}

void JigsawPuzzleChipProvider::SetChipsCount(int count) {
  storedChipsCount_->SetValue(count);
  signalBus_->Fire<ChipCountUpdated>();
}

void JigsawPuzzleChipProvider::AddChips(int count) {
  tutorialStatus_->SetIsJigsawGalleryHomeButtonEnabled(true);
  SetChipsCount(ChipsCount() + count);
}

engine::Task<void> JigsawPuzzleChipProvider::WatchAdToGetChip() {
  if (!advertiser_ || !advertiser_->IsRewardedAdReady()) co_return;
  try {
    engine::Task<Corvath::Ads::ShownAdResult> ad = advertiser_->ShowRewardedAd(Placement);
    const Corvath::Ads::ShownAdResult shown = co_await std::move(ad);
    if (shown.AdResult != Corvath::Ads::AdResult::Watched) co_return;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    co_return;
  }
  // Reached only for a Watched result. This bypasses AddChips, so an ad chip leaves the gallery's
  // home button as it was.
  SetChipsCount(ChipsCount() + 1);
  signalBus_->Fire(GetJigsawPuzzle{"Rewarded", "", ""});
}

void JigsawPuzzleChipProvider::OnGift(const ClaimGift& gift) {
  if (gift.Gift == GiftType::JigsawPuzzle) AddChips(gift.Count);
}

}  // namespace Game
