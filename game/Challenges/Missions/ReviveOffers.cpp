/*
 * Sets how much an ad gives and counts the offers taken. Watching and counting are separate calls:
 * WatchAdFor leaves the limited offers alone, and CountTakenOffer must be called to use one up.
 * Both read the challenge state at the time of the call, so the count goes to whatever is running
 * then.
 */
#include "game/Challenges/Missions/ReviveOffers.h"

#include "game/SortGame/Rules/LevelContent.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

std::int32_t ExtraMovesOffer::AmountPerAd() const {
  return parts_.challenges->Active() ? parts_.challengeConfigs->ChallengesFailConfig.additionalMovesCount
                                     : parts_.sortConfigs->SortLimitedMovesConfig.movesPerAd;
}

void ExtraMovesOffer::CountTakenOffer() {
  if (parts_.challenges->Active()) {
    const auto& challenge = parts_.challenges->CurrentChallengeConfig();
    // The allowance is checked again before counting, so a used-up level is not counted further.
    if (challenge && parts_.saver->IsAdditionalAbilitiesByAdAllowed(challenge->Mission.Type, challenge->LevelNumber)) {
      parts_.saver->IncreaseAdditionalAbilitiesRwProposalsCountForLevel(challenge->LevelNumber);
    }
    return;
  }
  // A negative maximum allows any number of packs, which are then not counted.
  const std::int32_t max = parts_.sortConfigs->SortLimitedMovesConfig.maxMovesByAdUsages;
  LevelContent* content = parts_.level->SortContent();
  if (max <= 0 || content == nullptr || content->AdMovesUsageCounter >= max) return;
  // With a maximum of 2 the counter goes 0, 1, 2; a third call returns above, without the signal.
  ++content->AdMovesUsageCounter;
  parts_.signalBus->Fire<SortLevelViewUpdated>();
}

engine::Task<bool> ExtraTimeOffer::WatchAdFor(std::int32_t seconds) {
  const bool watched = co_await clock_->WatchAdToGiveAdditionalTime(seconds);
  // Runs only after the ad has ended; an unwatched ad records no use.
  if (watched) clock_->AddExtraTimeUse();
  co_return watched;
}

bool ExtraTimeOffer::InTimeAttack() const {
  const auto& challenge = challenges_->CurrentChallengeConfig();
  // Without the time-attack saver this is false, and the challenges' amount applies.
  return timeAttack_ && challenge && challenge->IsTimeAttack;
}

std::int32_t ExtraTimeOffer::AmountPerAd() const {
  if (InTimeAttack()) return timeAttack_->Configs().TimeAttackLevelConfig.AdditionalTimeCount;
  return configs_->ChallengesFailConfig.additionalTimeCount;
}

void ExtraTimeOffer::CountTakenOffer() {
  const auto& challenge = challenges_->CurrentChallengeConfig();
  if (!challenges_->Active() || !challenge) return;
  if (challenge->IsTimeAttack) {
    if (timeAttack_) timeAttack_->CountAdditionalTimeByAd();
    // Returns even without a saver, so time attack never uses up a challenge offer.
    return;
  }
  if (saver_->IsAdditionalAbilitiesByAdAllowed(challenge->Mission.Type, challenge->LevelNumber)) {
    saver_->IncreaseAdditionalAbilitiesRwProposalsCountForLevel(challenge->LevelNumber);
  }
}

}  // namespace Game
