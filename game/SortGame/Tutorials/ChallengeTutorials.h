#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/Shared/TutorialsSystem/LevelTutorialLoader.h"
#include "game/Shared/TutorialsSystem/Tutorial.h"
#include "game/SortGame/Tutorials/FirstChallengeLevelTutorialView.h"
#include "game/SortGame/Tutorials/OpenFirstChallengeTutorialView.h"

// The challenges' tutorials, switched by the challenges record of the tutorial configuration: the first
// challenge level's guidance with its loader, and the challenges page's.
namespace Game {

class IOpenFirstChallengeTutorial : public virtual ITutorial {};

// Challenge 1's guidance waits for the limit explanation's window to close (or is started directly by the
// limit explanations, through ActivateBase).
class FirstChallengeTutorial final : public LevelTutorial<FirstChallengeLevelTutorialView, ChallengesTutorialConfig>,
                                     public IChallengeLevelTutorial {
 public:
  // The challenges provider is the challenges feature's; without it no challenge is a sort challenge.
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windowFactory, std::shared_ptr<MordaneConfigs> configs,
              std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges);

  const ChallengesTutorialConfig& Config() const override {
    return Configs().TutorialsConfig.challengesTutorialConfig;
  }
  std::int32_t TargetLevel() const override { return 1; }
  bool IsConfigsPassed() const override { return Config().isFirstLevelTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
  void Activate() override;
  void Deactivate() override;
  void ActivateBase() override;

 private:
  void OnExplanationClosed();
  bool IsSortChallenge() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  engine::Subscription windowClosed_;
};

class OpenFirstChallengeTutorial final : public Tutorial<OpenFirstChallengeTutorialView, ChallengesTutorialConfig>,
                                         public IOpenFirstChallengeTutorial {
 public:
  const ChallengesTutorialConfig& Config() const override {
    return Configs().TutorialsConfig.challengesTutorialConfig;
  }
  bool IsConfigsPassed() const override { return Config().isOpenFirstChallengeTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
  // Over the home window, on the Global root.
  void Activate() override {
    if (IsConfigsPassed()) CreateView(true);
  }
};

// Loads challenge 1's guidance unless the player has already completed that challenge.
class ChallengeLevelTutorialLoader final : public LevelTutorialLoader<IChallengeLevelTutorial> {
 public:
  // The challenges record is the challenges feature's; without it no challenge is completed.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levelProvider,
              std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
              std::vector<std::shared_ptr<ITimeAttackLevelProvider>> timeAttack,
              std::vector<std::shared_ptr<IChallengeLevelTutorial>> tutorials,
              std::vector<std::shared_ptr<IChallengesSaver>> saver);

  TutorialType TargetTutorial() const override { return TutorialType::Challenges; }
  bool IsTutorialLevel(std::int32_t levelNum) const override;

 private:
  bool IsCurrentChallengeCompleted() const;

  std::shared_ptr<IChallengesSaver> saver_;
};

}  // namespace Game
