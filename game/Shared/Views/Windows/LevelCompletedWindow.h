#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/Currencies/IAdditionalLevelReward.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/IStagedProgressSystem.h"
#include "game/Shared/Rank/RankSystem.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/Views/Progress/CoinsPanel.h"
#include "game/Shared/Views/Progress/LevelScoreMovementAnimation.h"
#include "game/Shared/Views/Progress/RankPanel.h"
#include "game/Shared/Views/Progress/StagedProgressPanel.h"
#include "game/Shared/Views/Windows/RouletteAdditionalLevelRewardView.h"
#include "game/Shared/IBottleSkinGiftProgress.h"

namespace Game {

// The end of a won level: counts up the level's coins and rank points, shows the staged progress, offers
// the level-end bonus and leads on. Each leaving path runs once.
class LevelCompletedWindow : public Corvath::Ui::Window {
 public:
  static constexpr float BonusSetUpDelay = 1.0f;
  static constexpr float CoinsDelay = 0.3f;

  struct Parts {
    RankPanel* rankPanel = nullptr;
    CoinsPanel* coinsPanel = nullptr;
    StagedProgressPanel* stagedProgressPanel = nullptr;
    std::vector<engine::CanvasGroup*> alphaFaders;
    std::vector<engine::GameObject*> buttons;
    engine::GameObject* simpleContinueButton = nullptr;
    engine::GameObject* fixedAmountAdditionalCoinsRewardContainer = nullptr;
    engine::GameObject* rouletteAdditionalCoinsRewardContainer = nullptr;
    RouletteAdditionalLevelRewardView* rouletteAdditionalLevelRewardView = nullptr;
    engine::Text* additionalCoinsRewardText = nullptr;
    LevelScoreMovementAnimation* levelScoreMovementAnimation = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  // The bonus and the sounds are optional: without the bonus's service no level has one.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
              std::shared_ptr<IRankSystem> rankSystem, std::shared_ptr<StagedProgressSystems> stagedSystems,
              std::vector<std::shared_ptr<IAdditionalLevelReward>> bonus,
              std::shared_ptr<IStandardLevelReward> levelReward, std::shared_ptr<Corvath::Wallet::IWallet> wallet,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds,
              std::vector<std::shared_ptr<IBottleSkinGiftProgress>> bottleSkinGift = {});

  void Continue();
  void GoToHome();
  void GoToJigsawGallery();
  void GoToChallenges();
  // Grants the bonus found for the level (nothing without one), counts it up and continues.
  void IncreaseOverallLevelReward();
  void TurnOnButtons();
  void TurnOffButtons();
  bool ButtonClicked() const { return buttonClicked_; }

 protected:
  void Start() override;
  void OnWindowOpened() override;
  // Coins counted but not yet paid when the window goes (a quick leave) are paid now.
  void OnDestroy() override;

 private:
  template <class Signal>
  engine::Task<void> LeaveAfterFade(Signal signal);
  engine::Task<void> SetUpBonus();
  engine::Task<void> PlayPanels();
  engine::Task<void> RankStep();
  void OnTryAnotherModeChecked(bool needShow);
  bool ClaimLeaving();
  void FadeIn(std::size_t fader);

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IRankSystem> rankSystem_;
  std::shared_ptr<StagedProgressSystems> stagedSystems_;
  std::shared_ptr<IAdditionalLevelReward> bonus_;
  std::shared_ptr<IStandardLevelReward> levelReward_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::shared_ptr<IBottleSkinGiftProgress> bottleSkinGift_;
  std::shared_ptr<const CoinsAdditionalRewardConfig> additionalRewardConfig_;
  bool buttonClicked_ = false;
  engine::Subscription optionChecked_;
  engine::Subscription anotherModeClosed_;
  engine::Subscription anotherModePressed_;
};

class LevelCompletedWindowMrec final : public LevelCompletedWindow {};

}  // namespace Game
