/*
 * Turns the player's final place into a reward, keeps it in the championship save and later hands
 * it to the matching applier. CalculatePlayerReward needs the event to be recorded as passed
 * already. ApplyToPlayer then works from the kept reward alone, without looking at the table
 * again.
 */
#include "game/InGameEvents/DailyChampionship/DCRewardProvider.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"

namespace Game {

std::int32_t GoldCoinDCEventReward::CalculateReward() {
  const auto& last = championship_->LastPassedEvent();
  SetAdditionalSourceInfo("DailyChampionshipEventCompleted_" + (last ? last->Id() : std::string()));
  return LastAmount();
}

// The error leaves no reward rather than the previous event's, which would be shown and granted again.
void DCRewardProvider::CalculatePlayerReward(Corvath::Saves::UtcTime now) {
  std::optional<Game::Reward> reward;
  try {
    reward = RewardByPlace(now);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("<color=red>[DailyChampionship] Error with player reward. Message = ") + error.what() +
                       "</color>");
    reward.reset();
  }
  // Stored even when empty, so it replaces whatever was pending before.
  championship_->SavePendingReward(reward);
}

// Missing data throws, while a place with no configured reward returns none, so the caller logs
// only the former.
std::optional<Game::Reward> DCRewardProvider::RewardByPlace(Corvath::Saves::UtcTime now) {
  const auto& last = championship_->LastPassedEvent();
  if (!last) throw std::runtime_error("no passed event");
  const DCEventConfig* event = configs_->FindEventConfigIgnoringCase(last->Id());
  if (event == nullptr) throw std::runtime_error("the event " + last->Id() + " is not configured");
  // This call sorts the table first, so Place is up to date.
  const auto player = leaderboard_->GetPlayerRecord(now);
  if (!player) throw std::runtime_error("the leaderboard has no player");
  const Game::Reward* reward = configs_->GetRewardByPlace(event->RewardsSetId, player->Place);
  leaderboard_->GetSortedLeaderboard(now);
  return reward ? std::optional<Game::Reward>(*reward) : std::nullopt;
}

void DCRewardProvider::ApplyToPlayer() {
  // Taken as a copy, because the kept reward is cleared before its type and amount are used.
  const std::optional<Game::Reward> reward = championship_->PendingReward();
  if (!reward) {
    engine::Log::Warning("[DailyChampionship] No reward to collect.");
    return;
  }
  // Cleared before the grant, so a repeated call finds nothing to grant.
  championship_->SavePendingReward(std::nullopt);
  GrantInGameEventReward(appliers_, reward->RewardType, reward->RewardAmount);
}

}  // namespace Game
