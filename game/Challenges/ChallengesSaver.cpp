/*
 * Looks up and changes the saved challenge entries and revive-offer counters, which sit in two
 * vectors of save_ and are scanned linearly by level number. The const queries go through Find and
 * leave the save untouched, while Save and Unlock go through EntryOf, which adds a missing entry.
 * The revive methods share one accessor that adds a missing counter at zero, so a plain read can
 * grow the list and schedules a save.
 */
#include "game/Challenges/ChallengesSaver.h"

#include <algorithm>

namespace Game {

const ChallengeSaveData* ChallengesSaver::Find(std::int32_t levelNumber) const {
  const auto found = std::find_if(save_.Challenges.begin(), save_.Challenges.end(),
                                  [levelNumber](const ChallengeSaveData& entry) { return entry.LevelNumber == levelNumber; });
  return found == save_.Challenges.end() ? nullptr : &*found;
}

bool ChallengesSaver::IsCompleted(std::int32_t levelNumber) const {
  const ChallengeSaveData* entry = Find(levelNumber);
  return entry && entry->Completed;
}

bool ChallengesSaver::IsUnlocked(std::int32_t levelNumber) const {
  const ChallengeSaveData* entry = Find(levelNumber);
  return entry && entry->Unlocked;
}

std::int32_t ChallengesSaver::StarsOf(std::int32_t levelNumber) const {
  const ChallengeSaveData* entry = Find(levelNumber);
  return entry ? entry->Stars : 0;
}

// The reference points into the vector, so it holds only until another entry is appended.
ChallengeSaveData& ChallengesSaver::EntryOf(std::int32_t levelNumber) {
  for (ChallengeSaveData& entry : save_.Challenges) {
    if (entry.LevelNumber == levelNumber) return entry;
  }
  ChallengeSaveData& created = save_.Challenges.emplace_back();
  created.LevelNumber = levelNumber;
  return created;
}

void ChallengesSaver::Save() {
  const auto challenge = challenges_->CurrentChallenge();
  // Without a current challenge the win goes to the entry numbered 0.
  ChallengeSaveData& entry = EntryOf(challenge ? challenge->LevelNumber : 0);
  entry.Unlocked = true;
  entry.Completed = true;
  ++entry.CompleteCount;
  entry.Stars = std::max(entry.Stars, stars_->CurrentChallengeStars());
  ScheduleSave();
}

void ChallengesSaver::Unlock(const ChallengeConfig& config) {
  EntryOf(config.LevelNumber).Unlocked = true;
  ScheduleSave();
}

bool ChallengesSaver::IsAdditionalAbilitiesByAdAllowed(ChallengeType type, std::int32_t levelNum) {
  const ChallengesFailConfig& fail = configs_->ChallengesFailConfig;
  const std::int32_t limit = type == ChallengeType::LimitedMoves ? fail.additionalMovesRwProposalsNumber
                                                                 : fail.additionalTimeRwProposalsNumber;
  // A negative limit means no limit and skips the lookup, so no counter is created then. A limit
  // of 2 allows counts 0 and 1 and refuses at 2.
  return limit < 0 || GetAdditionalAbilitiesRwProposalsCount(levelNum) < limit;
}

std::int32_t ChallengesSaver::GetAdditionalAbilitiesRwProposalsCount(std::int32_t levelNum) {
  return GetAdditionalAbilitiesDataByLevelNumber(levelNum).additionalAbilitiesRwProposalsCount;
}

ChallengeAdditionalAbilitiesData& ChallengesSaver::GetAdditionalAbilitiesDataByLevelNumber(std::int32_t levelNum) {
  auto& list = save_.AdditionalAbilitiesData;
  auto found = std::find_if(list.begin(), list.end(), [levelNum](const ChallengeAdditionalAbilitiesData& entry) {
    return entry.levelNum == levelNum;
  });
  if (found == list.end()) {
    list.push_back({levelNum, 0});
    // The append may have moved the vector's storage, so the iterator is taken afresh.
    found = std::prev(list.end());
  }
  ScheduleSave();
  return *found;
}

void ChallengesSaver::IncreaseAdditionalAbilitiesRwProposalsCountForLevel(std::int32_t levelNum) {
  ++GetAdditionalAbilitiesDataByLevelNumber(levelNum).additionalAbilitiesRwProposalsCount;
  ScheduleSave();
}

}  // namespace Game
