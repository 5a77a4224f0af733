#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Flow/Command.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelProvider.h"
#include "game/Shared/TutorialsSystem/HomeTutorials.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"

namespace Game {

// The last step of the consent row: a new player (no progress in any mode, tutorial not passed and switched
// on) still on the home screen gets the game-start tutorial; anyone else gets the buttons back that the
// start-up gate switched off. The home buttons work until the gate closes them, so a player may already
// have gone into a level (the home window is hidden from that tap on, through the level's loading): the
// tutorial points at the home screen and would take the level's taps.
class TryShowGameStartTutorialCommand final : public Corvath::Commands::Command {
 public:
  using Inject = engine::Constructor<std::shared_ptr<MordaneTutorialsDataSaver>, std::shared_ptr<LevelProvider>,
                                     std::shared_ptr<ITimeAttackLevelProvider>, std::shared_ptr<MordaneConfigs>,
                                     std::shared_ptr<engine::SignalBus>, std::shared_ptr<IGameStartTutorial>,
                                     std::shared_ptr<Corvath::Ui::UiBuilder>>;
  TryShowGameStartTutorialCommand(std::shared_ptr<MordaneTutorialsDataSaver> saver,
                                  std::shared_ptr<LevelProvider> levelProvider,
                                  std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                  std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<engine::SignalBus> signalBus,
                                  std::shared_ptr<IGameStartTutorial> tutorial,
                                  std::shared_ptr<Corvath::Ui::UiBuilder> windows)
      : saver_(std::move(saver)),
        levelProvider_(std::move(levelProvider)),
        timeAttack_(std::move(timeAttack)),
        configs_(std::move(configs)),
        signalBus_(std::move(signalBus)),
        tutorial_(std::move(tutorial)),
        windows_(std::move(windows)) {}

  engine::Task<void> Execute() override;

 private:
  bool HasProgress();

  std::shared_ptr<MordaneTutorialsDataSaver> saver_;
  std::shared_ptr<LevelProvider> levelProvider_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<IGameStartTutorial> tutorial_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

// The only step of the ShowHomePageTutorial row.
class ShowHomePageTutorialCommand final : public Corvath::Commands::Command {
 public:
  static constexpr float Delay = 0.1f;

  using Inject = engine::Constructor<std::shared_ptr<IHomePageTutorial>>;
  explicit ShowHomePageTutorialCommand(std::shared_ptr<IHomePageTutorial> tutorial) : tutorial_(std::move(tutorial)) {}

  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<IHomePageTutorial> tutorial_;
};

}  // namespace Game
