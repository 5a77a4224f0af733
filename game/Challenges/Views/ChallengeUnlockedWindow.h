#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"

namespace Game {

// Announces a newly opened challenge at a level start: later, or on to the challenges page (or first to the
// home-page tutorial while it is still to come). Input is blocked while it shows.
class ChallengeUnlockedWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float LeavingFadeSeconds = 1.0F;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ChallengeConfigs> challengeConfigs,
              std::shared_ptr<MordaneConfigs> configs,
              std::vector<std::shared_ptr<MordaneTutorialsDataSaver>> tutorialsSave) {
    signalBus_ = std::move(signalBus);
    challengeConfigs_ = std::move(challengeConfigs);
    configs_ = std::move(configs);
    tutorialsSave_ = tutorialsSave.empty() ? nullptr : std::move(tutorialsSave.front());
  }

  void Skip();
  void OpenChallengesWindow();

 protected:
  void Start() override;

 private:
  bool HomePageTutorialAhead() const;
  engine::Task<void> GoToChallenges();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ChallengeConfigs> challengeConfigs_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<MordaneTutorialsDataSaver> tutorialsSave_;
  bool answered_ = false;
};

}  // namespace Game
