/*
 * Adds a bonus to the completed window in two steps. Start launches a delayed lookup that decides
 * which of three element groups is visible and keeps the bonus's configuration. The granted button
 * action later turns that configuration and the level reward into an extra payment, then schedules
 * Continue. Without a kept configuration the second step does nothing.
 */
#include "game/TimeAttack/Views/TimeAttackCompletedWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/LevelBonus.h"

namespace Game {
namespace {

// A template may leave a part out, so a null element is skipped.
void ShowTimeAttackElement(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void TimeAttackCompletedWindow::Start() {
  ChallengeCompletedWindow::Start();
  // The task is not awaited: Start returns while the lookup still waits out its delay.
  SetUpBonus();
}

void TimeAttackCompletedWindow::ShowSimpleContinue(bool shown) const {
  for (engine::GameObject* element : bonusParts_.simpleContinueElements) ShowTimeAttackElement(element, shown);
}

// The completing row has moved the saved level on: the bonus is looked up with the next level's number.
engine::Task<void> TimeAttackCompletedWindow::SetUpBonus() {
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(BonusSetUpDelay);
  // Hidden before the lookup, so that exactly the group chosen below is switched back on.
  ShowSimpleContinue(false);
  ShowTimeAttackElement(bonusParts_.fixedAmountAdditionalCoinsRewardContainer, false);
  ShowTimeAttackElement(bonusParts_.rouletteAdditionalCoinsRewardContainer, false);
  const AdditionalReward found = bonus_ ? bonus_->TryGetAdditionalReward("TimeAttack", levels_->CurrentLevel())
                                        : AdditionalReward{CoinsAdditionalRewardType::None, nullptr};
  // A type of None discards the configuration, and a type without a configuration also ends as no
  // bonus.
  additionalRewardConfig_ = found.first == CoinsAdditionalRewardType::None ? nullptr : found.second;
  if (!additionalRewardConfig_) {
    ShowSimpleContinue(true);
    co_return;
  }
  if (found.first == CoinsAdditionalRewardType::RouletteRewardMultiplier) {
    ShowTimeAttackElement(bonusParts_.rouletteAdditionalCoinsRewardContainer, true);
    const auto* roulette = dynamic_cast<const RouletteMultiplierConfig*>(additionalRewardConfig_.get());
    if (roulette != nullptr && bonusParts_.rouletteAdditionalLevelRewardView != nullptr) {
      bonusParts_.rouletteAdditionalLevelRewardView->Initialize(*roulette, levelReward_->Reward());
    }
    co_return;
  }
  ShowTimeAttackElement(bonusParts_.fixedAmountAdditionalCoinsRewardContainer, true);
  if (bonusParts_.additionalCoinsRewardText != nullptr) {
    bonusParts_.additionalCoinsRewardText->SetText(
        LevelBonus::OfferLabel(*additionalRewardConfig_, levelReward_->Reward()));
  }
}

// The level's reward is paid by the count-up (or when the window goes); the bonus pays only the extra.
void TimeAttackCompletedWindow::IncreaseOverallLevelReward() {
  if (!additionalRewardConfig_) return;
  RouletteAdditionalLevelRewardView* roulette = bonusParts_.rouletteAdditionalLevelRewardView;
  const LevelBonusGrant grant = LevelBonus::Grant(additionalRewardConfig_.get(), levelReward_->Reward(),
                                                  roulette != nullptr ? roulette->GetMultiplier() : 1);
  // Must come before the signal below, which reports the reward including the extra. For a reward
  // of 30 and a fixed bonus of 100 the increase is 70 and the reported total 100.
  levelReward_->Increase(grant.increase);
  // The callback runs after the pause, when the window may be gone, so it holds a weak reference
  // and checks it.
  auto self = engine::MakeWeak(this);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (bonusParts_.levelScoreMovementAnimation != nullptr) {
    sequence.Append(bonusParts_.levelScoreMovementAnimation->UpdateLevelReward());
  }
  sequence.AppendInterval(AfterBonusPause).AppendCallback([self] {
    if (self) self->Continue();
  });
  sequence.SetTarget(*this);
  // The level just won, as the level-completed window reports it: the saved level has moved on by one.
  signalBus_->Fire(AdditionalCoinsOfferAccepted{
      .Mode = "TimeAttack",
      .Level = levels_->CurrentLevel() - 1,
      .OfferType = grant.offerType,
      .OfferValue = grant.offerValue,
      .OverallPlayerReward = levelReward_->Reward(),
      .PlayerCoins = static_cast<std::int32_t>(wallet_->GetAmountOf(Coin::Instance()).Value())});
}

}  // namespace Game
