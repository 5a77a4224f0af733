#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "framework/Scripts/Flow/Command.h"
#include "game/Shared/Challenges/IChallengeTutorialServices.h"
#include "game/Shared/IChallengeBoostServices.h"
#include "game/SortGame/Tutorials/ChallengeTutorials.h"

namespace Game {

// Run on every opening of the challenges page: while the first challenge can be bought and has not been,
// the page tutorial opens. With no challenge number 1 configured the command fails and its sequence ends.
class TryShowOpenFirstChallengeTutorialCommand final : public Corvath::Commands::Command {
 public:
  using Inject = engine::Constructor<std::shared_ptr<IChallengeAvailabilityChecker>, std::shared_ptr<IChallengesSaver>,
                                     std::shared_ptr<IChallengeLevelsLoader>, std::shared_ptr<IOpenFirstChallengeTutorial>>;
  TryShowOpenFirstChallengeTutorialCommand(std::shared_ptr<IChallengeAvailabilityChecker> availability,
                                           std::shared_ptr<IChallengesSaver> saver,
                                           std::shared_ptr<IChallengeLevelsLoader> levels,
                                           std::shared_ptr<IOpenFirstChallengeTutorial> tutorial)
      : availability_(std::move(availability)),
        saver_(std::move(saver)),
        levels_(std::move(levels)),
        tutorial_(std::move(tutorial)) {}

  engine::Task<void> Execute() override;

 private:
  std::shared_ptr<IChallengeAvailabilityChecker> availability_;
  std::shared_ptr<IChallengesSaver> saver_;
  std::shared_ptr<IChallengeLevelsLoader> levels_;
  std::shared_ptr<IOpenFirstChallengeTutorial> tutorial_;
};

}  // namespace Game
