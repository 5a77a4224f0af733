#pragma once

#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/IChallengeWindows.h"
#include "game/Shared/IChallengesLevelProvider.h"

namespace Game {

// Opens the challenge windows in the Local root for the level loop; a won time-attack level gets the time
// attack's completed window where that feature is installed.
class ChallengeWindows final : public IChallengeWindows {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Ui::UiBuilder>, std::shared_ptr<IChallengesLevelProvider>,
                                     std::vector<std::shared_ptr<ITimeAttackWindows>>>;
  ChallengeWindows(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<IChallengesLevelProvider> challenges,
                   std::vector<std::shared_ptr<ITimeAttackWindows>> timeAttack)
      : builder_(std::move(builder)),
        challenges_(std::move(challenges)),
        timeAttack_(timeAttack.empty() ? nullptr : std::move(timeAttack.front())) {}

  Corvath::Ui::Window& OpenCompletedWindow(bool withMrec) override;
  void OpenProgressWindow() override;
  void OpenPauseWindow() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackWindows> timeAttack_;
};

}  // namespace Game
