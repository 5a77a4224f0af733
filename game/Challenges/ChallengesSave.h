#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/Shared/IChallengeBoostServices.h"

namespace Game {

// How many revive offers for an ad one challenge has used.
struct ChallengeAdditionalAbilitiesData {
  std::int32_t levelNum = 0;
  std::int32_t additionalAbilitiesRwProposalsCount = 0;
};

// The challenges bought or won, the last one the unlocked window announced, and the revive counters.
struct ChallengesSave : Corvath::Saves::ISaveComponent {
  std::vector<ChallengeSaveData> Challenges;
  std::string LastNotifiedChallenge;
  std::vector<ChallengeAdditionalAbilitiesData> AdditionalAbilitiesData;
};

CORVATH_SAVE_FIELDS(ChallengeSaveData, LevelNumber, Unlocked, Completed, CompleteCount, Stars, IsBonusCoinsReceived)
CORVATH_SAVE_FIELDS(ChallengeAdditionalAbilitiesData, levelNum, additionalAbilitiesRwProposalsCount)
CORVATH_SAVE_FIELDS(ChallengesSave, Challenges, LastNotifiedChallenge, AdditionalAbilitiesData)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::ChallengesSave, "ChallengesSave");
