#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Shared/Currencies/ChallengeLevelReward.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/Views/Progress/LevelScoreMovementAnimation.h"
#include "game/Shared/Views/Progress/NumberTexts.h"

namespace Game {

// The coins a level earned: counted up, flown off, then paid into the wallet.
class CoinsPanel : public engine::Component {
 public:
  struct Parts {
    TextNumberIncreaseAnimation* coinsText = nullptr;
    LevelScoreMovementAnimation* coinsMovementAnimation = nullptr;
    engine::CanvasGroup* levelScoreFader = nullptr;
    engine::CanvasGroup* coinPanelFader = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

  virtual ILevelReward& LevelReward() = 0;
  // The count-up over at least 0.15 s; then the coins fly and the reward is paid.
  engine::Sequence UpdateCoins();
  engine::Tween HidePanel();

 private:
  Parts parts_;
};

// The coins panel of a level of a mode.
class StandardLevelCoinsPanel final : public CoinsPanel {
 public:
  void Inject(std::shared_ptr<IStandardLevelReward> reward) { reward_ = std::move(reward); }
  ILevelReward& LevelReward() override { return *reward_; }

 private:
  std::shared_ptr<IStandardLevelReward> reward_;
};

// The coins panel of a won challenge; over a won time-attack level, its standard reward (where the time
// attack's parts are bound).
class ChallengeLevelCoinsPanel final : public CoinsPanel {
 public:
  void Inject(std::shared_ptr<IChallengeLevelReward> reward, std::vector<std::shared_ptr<IStandardLevelReward>> standard,
              std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges) {
    reward_ = std::move(reward);
    standard_ = standard.empty() ? nullptr : std::move(standard.front());
    challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
  }
  ILevelReward& LevelReward() override {
    const auto challenge = challenges_ ? challenges_->CurrentChallenge() : std::nullopt;
    if (standard_ && challenge && challenge->IsTimeAttack) return *standard_;
    return *reward_;
  }

 private:
  std::shared_ptr<IChallengeLevelReward> reward_;
  std::shared_ptr<IStandardLevelReward> standard_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
};

}  // namespace Game
