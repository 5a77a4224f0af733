#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Challenges/Views/ChallengeCompletedWindow.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Views/Progress/LevelScoreMovementAnimation.h"
#include "game/Shared/Views/Windows/RouletteAdditionalLevelRewardView.h"

namespace Game {

// The completed window of a won time-attack level, with the level-end bonus: 1 s after it opens it offers,
// when the time attack's record has one for the level, extra coins for a rewarded ad (a fixed amount, a
// multiplier or the multiplier bar); a granted bonus pays only the extra and goes on to the next level.
class TimeAttackCompletedWindow : public ChallengeCompletedWindow {
 public:
  static constexpr float BonusSetUpDelay = 1.0F;
  static constexpr float AfterBonusPause = 0.5F;

  struct BonusParts {
    std::vector<engine::GameObject*> simpleContinueElements;
    engine::GameObject* fixedAmountAdditionalCoinsRewardContainer = nullptr;
    engine::GameObject* rouletteAdditionalCoinsRewardContainer = nullptr;
    RouletteAdditionalLevelRewardView* rouletteAdditionalLevelRewardView = nullptr;
    engine::Text* additionalCoinsRewardText = nullptr;
    LevelScoreMovementAnimation* levelScoreMovementAnimation = nullptr;
  };
  void SetBonusParts(BonusParts parts) { bonusParts_ = std::move(parts); }
  // The base window's parts, then the bonus's: without the bonus's service no level has one.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesLevelProvider> challenges,
              std::shared_ptr<ChallengeStarsStatus> stars, std::shared_ptr<IChallengeLevelReward> reward,
              std::shared_ptr<ChallengesSaver> saver, std::shared_ptr<ChallengeConfigs> configs,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds, std::shared_ptr<IStandardLevelReward> levelReward,
              std::vector<std::shared_ptr<IAdditionalLevelReward>> bonus,
              std::shared_ptr<ITimeAttackLevelProvider> levels, std::shared_ptr<Corvath::Wallet::IWallet> wallet) {
    signalBus_ = signalBus;
    ChallengeCompletedWindow::Inject(std::move(signalBus), std::move(challenges), std::move(stars), std::move(reward),
                                     std::move(saver), std::move(configs), std::move(sounds), {levelReward});
    bonus_ = bonus.empty() ? nullptr : std::move(bonus.front());
    levelReward_ = std::move(levelReward);
    levels_ = std::move(levels);
    wallet_ = std::move(wallet);
  }

  // The bonus button's granted action: pays the extra, counts it up and goes on.
  void IncreaseOverallLevelReward();

 protected:
  void Start() override;

 private:
  engine::Task<void> SetUpBonus();
  void ShowSimpleContinue(bool shown) const;

  BonusParts bonusParts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IAdditionalLevelReward> bonus_;
  std::shared_ptr<IStandardLevelReward> levelReward_;
  std::shared_ptr<ITimeAttackLevelProvider> levels_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<const CoinsAdditionalRewardConfig> additionalRewardConfig_;
};

// The same window in a template that leaves room for a medium rectangle.
class TimeAttackCompletedWindowMrec final : public TimeAttackCompletedWindow {};

}  // namespace Game
