#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengeStarsStatus.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/Views/StarsPanel.h"
#include "game/Shared/Currencies/ChallengeLevelReward.h"
#include "game/Shared/Sounds/MordaneGameSounds.h"
#include "game/Shared/Views/Buttons/BoostCoinsButton.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/Progress/CoinsPanel.h"

namespace Game {

// The end of a won challenge: records the win (ChallengeCompleting), counts up the challenge's coins, then
// shows the stars and the boost, and leads back to the challenges page or home. Over a won time-attack level
// it announces TimeAttackLevelCompleting, counts up the level's standard reward and its Next starts the next
// level. Each leaving path runs once.
class ChallengeCompletedWindow : public Corvath::Ui::Window {
 public:
  static constexpr float CountUpDelay = 0.2F;
  static constexpr float AfterCoinsPause = 0.1F;
  static constexpr float LeavingFadeSeconds = 1.0F;

  struct Parts {
    engine::Text* continueText = nullptr;
    std::vector<AlphaFader*> alphaFaders;
    std::vector<engine::GameObject*> buttons;
    StarsPanel* starsPanel = nullptr;
    CoinsPanel* coinsPanel = nullptr;
    BoostCoinsButton* boostCoinsButton = nullptr;
    engine::RectTransform* tapElement = nullptr;
    float tapElementMiddleHeight = 0.0F;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengesLevelProvider> challenges,
              std::shared_ptr<ChallengeStarsStatus> stars, std::shared_ptr<IChallengeLevelReward> reward,
              std::shared_ptr<ChallengesSaver> saver, std::shared_ptr<ChallengeConfigs> configs,
              std::vector<std::shared_ptr<MordaneGameSounds>> sounds,
              std::vector<std::shared_ptr<IStandardLevelReward>> standardReward) {
    signalBus_ = std::move(signalBus);
    challenges_ = std::move(challenges);
    stars_ = std::move(stars);
    reward_ = std::move(reward);
    saver_ = std::move(saver);
    configs_ = std::move(configs);
    sounds_ = sounds.empty() ? nullptr : std::move(sounds.front());
    standardReward_ = standardReward.empty() ? nullptr : std::move(standardReward.front());
  }

  void Continue();
  void GoToHome();
  void TurnOnButtons();
  // A time-attack level never reads the challenges' record: false.
  bool IsBonusCoinsReceived(std::int32_t levelNumber) const;

 protected:
  bool IsTimeAttackLevel() const;
  // The coins this window pays: the standard reward of a time-attack level, else the challenge's.
  ILevelReward* LevelReward() const;

  void Start() override;
  // Coins counted but not yet paid when the window goes are paid now.
  void OnDestroy() override;

 private:
  engine::Task<void> CountUpThenReveal();
  engine::Task<void> Leave(bool toChallenges);
  void NextTimeAttackLevel();
  void Reveal();
  void RevealBoost();
  bool ClaimLeaving();

  Parts parts_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ChallengeStarsStatus> stars_;
  std::shared_ptr<IChallengeLevelReward> reward_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<MordaneGameSounds> sounds_;
  std::shared_ptr<IStandardLevelReward> standardReward_;
  bool buttonClicked_ = false;
};

// The same window in a template that leaves room for a medium rectangle.
class ChallengeCompletedWindowMrec final : public ChallengeCompletedWindow {};

}  // namespace Game
