#pragma once

#include <memory>

#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/ChallengesSaver.h"
#include "game/Challenges/Missions/MissionLevel.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/SortGame/SortModeConfigs.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {

// The running challenge's limit and its revive offers left, as "ChallengesSave" counts them; a time-attack
// level's extra time as "TimeAttackSave" counts it (without the time attack, nothing more).
class ChallengeReviveAllowance final : public IChallengeReviveAllowance {
 public:
  ChallengeReviveAllowance(std::shared_ptr<ChallengesLevelProvider> challenges, std::shared_ptr<ChallengesSaver> saver,
                           std::shared_ptr<TimeAttackSaver> timeAttack = nullptr)
      : challenges_(std::move(challenges)), saver_(std::move(saver)), timeAttack_(std::move(timeAttack)) {}

  MissionType CurrentMissionType() const override;
  bool CanOfferExtra(MissionType mission, std::int32_t challengeLevel) const override;

 private:
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ChallengesSaver> saver_;
  std::shared_ptr<TimeAttackSaver> timeAttack_;
};

// The plain sort level's move packs bought with ads against "sort_limited_moves_config".
class SortLevelMoves final : public ISortLevelMoves {
 public:
  SortLevelMoves(std::shared_ptr<IMissionLevel> level, std::shared_ptr<SortModeConfigs> configs)
      : level_(std::move(level)), configs_(std::move(configs)) {}

  std::optional<std::int32_t> AdMovePacksUsed() const override;
  std::int32_t MaxMovesByAdUsages() const override { return configs_->SortLimitedMovesConfig.maxMovesByAdUsages; }

 private:
  std::shared_ptr<IMissionLevel> level_;
  std::shared_ptr<SortModeConfigs> configs_;
};

}  // namespace Game
