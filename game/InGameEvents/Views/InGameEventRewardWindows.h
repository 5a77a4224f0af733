/*
 * Implements the reward-window interface on top of a shared UiBuilder, so code that grants rewards
 * can open windows without knowing their classes.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/InGameEvents/Rewards/IInGameEventRewardWindows.h"

namespace Game {

// Opens the reward windows on the Global root and starts what each shows.
class InGameEventRewardWindows final : public IInGameEventRewardWindows {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>>;
  explicit InGameEventRewardWindows(std::shared_ptr<Corvath::Ui::UiBuilder> builder) : builder_(std::move(builder)) {}

  void OpenRankUp(const RankUpdated& rankUpdated, const GiftBoxModel& box) override;
  void OpenRankProgress() override;
  void OpenGoldCoins(std::int32_t coins) override;
  void OpenGiftBox(GiftBoxRewardWindow window, const GiftBoxModel& box) override;
  void OpenBooster(GiftType booster) override;

 private:
  // The only state: no window is remembered, so two calls create two windows.
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

}  // namespace Game
