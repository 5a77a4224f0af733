/*
 * Tells the revive windows what limit is running and whether another ad may be offered, reading
 * the current config and counters without changing them.
 */
#include "game/Challenges/Missions/ReviveAllowances.h"

#include "game/SortGame/Rules/LevelContent.h"

namespace Game {

MissionType ChallengeReviveAllowance::CurrentMissionType() const {
  const auto& challenge = challenges_->CurrentChallengeConfig();
  if (!challenge) return MissionType::Other;
  // Any mission other than limited moves reads as limited time; Other means only that no challenge
  // is set.
  return challenge->Mission.Type == ChallengeType::LimitedMoves ? MissionType::LimitedMoves : MissionType::LimitedTime;
}

bool ChallengeReviveAllowance::CanOfferExtra(MissionType mission, std::int32_t challengeLevel) const {
  const auto& challenge = challenges_->CurrentChallengeConfig();
  if (!challenge || mission == MissionType::Other) return false;
  // A time-attack level never offers moves, and its answer bypasses the challenges' counter.
  if (challenge->IsTimeAttack) {
    return mission == MissionType::LimitedTime && timeAttack_ && timeAttack_->IsAdditionalTimeByAdAllowed();
  }
  const ChallengeType type = mission == MissionType::LimitedMoves ? ChallengeType::LimitedMoves : ChallengeType::LimitedTime;
  return saver_->IsAdditionalAbilitiesByAdAllowed(type, challengeLevel);
}

std::optional<std::int32_t> SortLevelMoves::AdMovePacksUsed() const {
  const LevelContent* content = level_->SortContent();
  // No value means no sort content, which differs from zero packs used.
  if (content == nullptr) return std::nullopt;
  return content->AdMovesUsageCounter;
}

}  // namespace Game
