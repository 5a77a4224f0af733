#pragma once

#include <memory>

#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Challenges/ChallengeAvailabilityChecker.h"
#include "game/Challenges/ChallengeCommands.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

// At a level start after at least one finished level of the mode, outside challenge play, opens the unlocked
// window for the first challenge newly open to buy, unless it was announced within the interval.
class TryShowChallengeUnlockedWindowCommand final : public ChallengeStep {
 public:
  void Inject(std::shared_ptr<ChallengeAvailabilityChecker> availability, std::shared_ptr<ChallengeConfigs> configs,
              std::shared_ptr<ChallengesSaver> saver, std::shared_ptr<ChallengesLevelProvider> challenges,
              std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IGameStatusProvider> status,
              std::shared_ptr<Corvath::Ui::UiBuilder> builder) {
    availability_ = std::move(availability);
    configs_ = std::move(configs);
    saver_ = std::move(saver);
    challenges_ = std::move(challenges);
    levels_ = std::move(levels);
    status_ = std::move(status);
    builder_ = std::move(builder);
  }

 protected:
  void Perform() override;

 private:
  bool LevelTestPassed() const;
  void Open(const std::string& id);

  std::shared_ptr<ChallengeAvailabilityChecker> availability_;
  std::shared_ptr<ChallengeConfigs> configs_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IGameStatusProvider> status_;
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
};

}  // namespace Game
