/*
 * Holds the leaderboard's lasting state in memory and converts it to and from its save record.
 * Dates are kept as time values and become text only in Serialize and Deserialize. Setters change
 * the fields first and then schedule a save.
 */
#include "game/InGameEvents/DailyChampionship/DCLeaderboardSaveComponent.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboardDates.h"

namespace Game {

void DCLeaderboardSaveComponent::IncreaseOverallPlayerProgress(float value) {
  player_.OverallPlayerProgress += value;
  ScheduleSave();
}

// Sets the base from which the next tuning measures the player's gain.
void DCLeaderboardSaveComponent::SaveLastPlayerProgress() {
  player_.LastPlayerProgress = player_.OverallPlayerProgress;
  ScheduleSave();
}

void DCLeaderboardSaveComponent::SaveLeaderboardBotsSettingsUpdateDateTime(Corvath::Saves::UtcTime date) {
  settingsUpdate_ = date;
  ScheduleSave();
}

void DCLeaderboardSaveComponent::SaveLeaderboardBotsProgressUpdateDateTime(Corvath::Saves::UtcTime date) {
  progressUpdate_ = date;
  ScheduleSave();
}

// For a known id only the two changing values are taken; the name, behaviour, multiplier and
// offline step stay as first stored.
void DCLeaderboardSaveComponent::SaveBot(const DCBotLeaderboardSaveData& bot) {
  const auto stored = std::find_if(bots_.begin(), bots_.end(), [&bot](const DCBotLeaderboardSaveData& candidate) {
    return engine::EqualsIgnoringCase(candidate.Id, bot.Id);
  });
  if (stored == bots_.end()) {
    bots_.push_back(bot);
  } else {
    stored->Progress = bot.Progress;
    stored->ProgressStep = bot.ProgressStep;
  }
  ScheduleSave();
}

void DCLeaderboardSaveComponent::SaveBotsProgress(const std::vector<float>& progress) {
  // Values are matched by position alone, so a list of another length could give points to the
  // wrong bots.
  if (progress.size() != bots_.size()) return;
  for (std::size_t i = 0; i < bots_.size(); ++i) bots_[i].Progress = progress[i];
  ScheduleSave();
}

// The player's Id survives the reset; only the points return to zero. Empty dates make the next
// count see no time passed until new ones are stamped.
void DCLeaderboardSaveComponent::ResetAll() {
  bots_.clear();
  player_.OverallPlayerProgress = 0;
  player_.LastPlayerProgress = 0;
  settingsUpdate_ = DCLeaderboardDates::Empty();
  progressUpdate_ = DCLeaderboardDates::Empty();
  ScheduleSave();
}

DCLeaderboardSave DCLeaderboardSaveComponent::Serialize() {
  DCLeaderboardSave save;
  save.LeaderboardBotsSettingsUpdateDateTime = DCLeaderboardDates::Format(settingsUpdate_);
  save.LeaderboardBotsProgressUpdateDateTime = DCLeaderboardDates::Format(progressUpdate_);
  save.PlayerLeaderboardSaveData = player_;
  save.Bots = bots_;
  return save;
}

// Replaces the whole state without scheduling a save, since it has just come from one. A record
// without a bots list gives no bots.
void DCLeaderboardSaveComponent::Deserialize(const DCLeaderboardSave& save, Corvath::Saves::UtcTime) {
  settingsUpdate_ = DCLeaderboardDates::Parse(save.LeaderboardBotsSettingsUpdateDateTime);
  progressUpdate_ = DCLeaderboardDates::Parse(save.LeaderboardBotsProgressUpdateDateTime);
  player_ = save.PlayerLeaderboardSaveData;
  bots_ = save.Bots.value_or(std::vector<DCBotLeaderboardSaveData>{});
}

DCLeaderboardSave DCLeaderboardSaveComponent::PrepareInitialSave() {
  DCLeaderboardSave save;
  // The empty date is written as text, so Parse reads it back as "not set" without a warning.
  save.LeaderboardBotsSettingsUpdateDateTime = DCLeaderboardDates::Format(DCLeaderboardDates::Empty());
  save.LeaderboardBotsProgressUpdateDateTime = save.LeaderboardBotsSettingsUpdateDateTime;
  save.Bots = std::vector<DCBotLeaderboardSaveData>{};
  return save;
}

}  // namespace Game
