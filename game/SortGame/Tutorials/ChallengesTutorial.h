#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/TutorialsSystem/ITutorial.h"
#include "game/SortGame/Tutorials/ChallengeLevelLimits.h"
#include "game/SortGame/Tutorials/ChallengeLimitExplanations.h"

namespace Game {

// A scene component: a short while after each level is created it asks for the explanation of the level's
// moves or time limit, or starts challenge 1's guidance directly (ChallengeLimitExplanations decides). The
// counters are the player's stored preferences. The signals it raises are the challenges feature's.
class ChallengesTutorial final : public engine::Component {
 public:
  // Real-time seconds.
  float tutorialWindowDelay = 0.25f;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levelProvider,
              std::shared_ptr<MordaneConfigs> configs, std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
              std::shared_ptr<IChallengeLevelLimits> levelLimits,
              std::shared_ptr<IChallengeLevelTutorial> challengeLevelTutorial);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Preferences {
    Corvath::Utils::StoredPreference<bool> limitedTimeShown{"ChallengesLimitedTimeShown", false};
    Corvath::Utils::StoredPreference<int> limitedTimeShowCount{"ChallengesLimitedTimeShowCount", 0};
    Corvath::Utils::StoredPreference<bool> limitedMovesShown{"ChallengesLimitedMovesShown", false};
    Corvath::Utils::StoredPreference<int> limitedMovesShowCount{"ChallengesLimitedMovesShowCount", 0};
    Corvath::Utils::StoredPreference<bool> tutorialTextShown{"ChallengesTutorialTextShown", false};
  };

  void OnLevelCreated();
  ChallengeLimitExplanations::Level CurrentLevel() const;
  ChallengeLimitExplanations::Counters ReadCounters() const;
  void WriteCounters(const ChallengeLimitExplanations::Counters& counters);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<IChallengeLevelLimits> levelLimits_;
  std::shared_ptr<IChallengeLevelTutorial> challengeLevelTutorial_;
  // Made when the component starts: the entries read the stored preferences then.
  std::unique_ptr<Preferences> preferences_;
  engine::Subscription levelCreated_;
};

}  // namespace Game
