/*
 * Creates each reward window on the Global root, gives it its data and then starts its animation
 * where that is a separate call. The windows are not kept here: they close themselves or are
 * closed by their buttons.
 */
#include "game/InGameEvents/Views/InGameEventRewardWindows.h"

#include "game/InGameEvents/Views/InGameEventRewardViews.h"

namespace Game {

using Corvath::Ui::UiRootType;

void InGameEventRewardWindows::OpenRankUp(const RankUpdated& rankUpdated, const GiftBoxModel& box) {
  auto& window = builder_->CreateWindow<RankPointsInGameEventRewardWindow>(UiRootType::Global);
  window.InitializeForRankUpdate(rankUpdated, box);
  window.StartRankUpdateAnimation();
}

void InGameEventRewardWindows::OpenRankProgress() {
  auto& window = builder_->CreateWindow<RankPointsInGameEventRewardWindow>(UiRootType::Global);
  window.InitializeForProgress();
  window.UpdateOnlyLevelScore();
}

void InGameEventRewardWindows::OpenGoldCoins(std::int32_t coins) {
  builder_->CreateWindow<GoldCoinsInGameEventRewardWindow>(UiRootType::Global).Initialize(coins);
}

void InGameEventRewardWindows::OpenGiftBox(GiftBoxRewardWindow kind, const GiftBoxModel& box) {
  // Both branches must yield one type, so the green window is cast to the shared base and the red
  // one converts to it.
  GiftInGameEventRewardWindow& window =
      kind == GiftBoxRewardWindow::Green
          ? static_cast<GiftInGameEventRewardWindow&>(builder_->CreateWindow<GreenGiftInGameEventRewardWindow>(UiRootType::Global))
          : builder_->CreateWindow<RedGiftInGameEventRewardWindow>(UiRootType::Global);
  window.Initialize(box);
  // If the window has not started yet, the request is remembered and carried out in its Start.
  window.ShowGift();
}

void InGameEventRewardWindows::OpenBooster(GiftType booster) {
  builder_->CreateWindow<BoosterInGameEventRewardWindow>(UiRootType::Global).Initialize(booster);
}

}  // namespace Game
