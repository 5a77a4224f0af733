/*
 * Holds the roulette's saved state in memory and schedules a save after each change. Day starts
 * pass through DateTimeParser in both directions, so the save holds text while callers work with
 * times.
 */
#include "game/Shared/Roulette/RouletteSaver.h"

#include <algorithm>
#include <numeric>

#include "game/InGameEvents/DateTimeParser.h"

namespace Game {

void RouletteSaver::AddSelectedSector(std::int32_t sector) {
  save_.SelectedSectors.push_back(sector);
  ScheduleSave();
}

Corvath::Saves::UtcTime RouletteSaver::LastTimerStartDateTime() const {
  if (save_.LastTimerStartDateTime.empty()) return DateTimeParser::DefaultDateTime();
  return DateTimeParser::ParseFromString(save_.LastTimerStartDateTime);
}

void RouletteSaver::SetStartDateTime(Corvath::Saves::UtcTime dateTime) {
  save_.LastTimerStartDateTime = DateTimeParser::ParseToString(dateTime);
  ScheduleSave();
}

std::int32_t RouletteSaver::GetUsedSpinsNumber(SpinType type) const {
  const auto& counts = save_.UsedSpinsCounter;
  const auto found =
      std::find_if(counts.begin(), counts.end(), [type](const UsedSpinsData& entry) { return entry.SpinType == type; });
  return found == counts.end() ? 0 : found->Count;
}

// Sums over all types, so one Free and two Rewarded spins give 3; with no entries the result is 0.
std::int32_t RouletteSaver::GetOverallUsedSpinsNumber() const {
  return std::accumulate(save_.UsedSpinsCounter.begin(), save_.UsedSpinsCounter.end(), 0,
                         [](std::int32_t sum, const UsedSpinsData& entry) { return sum + entry.Count; });
}

void RouletteSaver::IncreaseUsedSpinsCounter(SpinType type) {
  auto& counts = save_.UsedSpinsCounter;
  auto found =
      std::find_if(counts.begin(), counts.end(), [type](const UsedSpinsData& entry) { return entry.SpinType == type; });
  // Insertion may move the vector's storage, so the iterator it returns replaces the old one
  // before the count goes up.
  if (found == counts.end()) found = counts.insert(counts.end(), UsedSpinsData{type, 0});
  ++found->Count;
  ScheduleSave();
}

void RouletteSaver::ResetDailySpinsCounter() {
  // Only the day's counts are cleared; the drawn sectors, the tutorial flag and the day start
  // survive.
  for (UsedSpinsData& entry : save_.UsedSpinsCounter) entry.Count = 0;
  ScheduleSave();
}

void RouletteSaver::SetTutorialShown() {
  save_.IsTutorialShown = true;
  ScheduleSave();
}

}  // namespace Game
