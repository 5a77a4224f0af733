/*
 * Grants rank points, coins and boosters, each paired with a window; the grant signal goes out
 * first, except for coins, whose window opens before the payment.
 */
#include "game/InGameEvents/Rewards/InGameEventRewards.h"

namespace Game {

void RankPointsPointsInGameEventReward::ApplyPlayerReward(std::int32_t amount) {
  signalBus_->Fire(ScoreUpdated{amount});
  routines_->StartRoutine(OpenWindowAfterDelay());
}

engine::Routine RankPointsPointsInGameEventReward::OpenWindowAfterDelay() {
  // The window is chosen after this wait, so a rank-up arriving meanwhile still counts.
  co_yield engine::WaitForSecondsRealtime{1.0f};
  OpenWindow();
}

void RankPointsPointsInGameEventReward::OpenWindow() {
  const auto box = giftBoxes_->GetGiftBox(GiftSource::RankUpdate);
  const auto& rankUpdated = rankUpdate_->RankUpdatedInfo();
  if (box && rankUpdated) {
    windows_->OpenRankUp(*rankUpdated, *box);
  } else {
    windows_->OpenRankProgress();
  }
}

void GoldCoinInGameEventReward::ApplyPlayerReward(std::int32_t amount) {
  // Stored before Calculate, since a subclass may compute its reward from LastAmount().
  amount_ = amount;
  const std::int32_t coins = Calculate();
  windows_->OpenGoldCoins(coins);
  Apply();
}

void BoosterInGameEventReward::ApplyPlayerReward(std::int32_t amount, GiftType booster) {
  signalBus_->Fire(ClaimGift{booster, amount, false});
  windows_->OpenBooster(booster);
}

}  // namespace Game
