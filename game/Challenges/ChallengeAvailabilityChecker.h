#pragma once

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "game/Challenges/ChallengeLevelsLoader.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Shared/Challenges/IChallengeTutorialServices.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/LevelProvider.h"

namespace Game {

// When a challenge opens: once the player has passed its target level in the mode its rule counts; it may be
// bought once the challenge before it is won.
class ChallengeAvailabilityChecker final : public IChallengeAvailabilityChecker {
 public:
  using Inject = engine::Constructor<std::shared_ptr<LevelProvider>, std::shared_ptr<ChallengesSaver>,
                                     std::shared_ptr<ChallengeLevelsLoader>, std::shared_ptr<ITimeAttackLevelProvider>>;
  ChallengeAvailabilityChecker(std::shared_ptr<LevelProvider> levels, std::shared_ptr<ChallengesSaver> saver,
                               std::shared_ptr<ChallengeLevelsLoader> challenges,
                               std::shared_ptr<ITimeAttackLevelProvider> timeAttack)
      : levels_(std::move(levels)),
        saver_(std::move(saver)),
        challenges_(std::move(challenges)),
        timeAttack_(std::move(timeAttack)) {}

  bool IsChallengeAvailable(const ChallengeConfig& config) const;
  // The loaded challenge of the number; false for a number not loaded.
  bool IsChallengeAvailable(const ChallengeLevelInfo& challenge) const override;
  bool PreviousChallengeCompleted(const ChallengeConfig& config) const;
  // The id of the first challenge, in play order, not bought yet, available and with its predecessor won;
  // empty when there is none.
  std::string GetNewChallengeAvailable() const;

 private:
  std::shared_ptr<LevelProvider> levels_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<ChallengeLevelsLoader> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
};

}  // namespace Game
