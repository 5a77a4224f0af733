#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"
#include "game/InGameEvents/InGameEventSaveModel.h"

namespace Game {

// The championship between runs ("DailyChampionshipDataSave"): events started for this player, whether
// they joined the running (or last) event, the events-page tutorial, the pending cooldown (seconds from the
// end of the last passed event; 0 when none), the last passed event, the windows' shown flags, and the
// reward of the last passed event until it is collected.
struct DCGeneralDataSaveComponent : Corvath::Saves::ISaveComponent {
  std::int32_t UserChampionshipCounter = 0;
  bool IsPlayerRegistered = false;
  bool IsTutorialShown = false;
  float CooldownDuration = 0;
  std::optional<InGameEventSaveModel> LastPassedEventSave;
  bool IsEventStartedWindowShowed = false;
  bool IsEventEndedWindowShowed = false;
  std::optional<Game::Reward> PendingReward;
};

// The player's entry of the leaderboard: "You" in a new save, its points and the points at the last
// re-tuning.
struct DCPlayerLeaderboardSaveData {
  std::string Id = "You";
  float OverallPlayerProgress = 0;
  float LastPlayerProgress = 0;
};

// One simulated opponent.
struct DCBotLeaderboardSaveData {
  std::string Id;
  std::string Name;
  std::string BotBehaviourId;
  float Progress = 0;
  float ProgressMult = 0;
  float ProgressStep = 0;
  float OfflineProgressStep = 0;
};

// The current event's leaderboard ("DailyChampionshipEventsSchedule"). The dates are en-US general
// date-times ("12/28/2026 1:05:09 AM"); the empty date is 1/1/0001 12:00:00 AM.
struct DCLeaderboardSave : Corvath::Saves::ISaveComponent {
  std::string LeaderboardBotsSettingsUpdateDateTime;
  std::string LeaderboardBotsProgressUpdateDateTime;
  DCPlayerLeaderboardSaveData PlayerLeaderboardSaveData;
  std::optional<std::vector<DCBotLeaderboardSaveData>> Bots;
};

CORVATH_SAVE_FIELDS(InGameEventSaveModel, EventId, InGameEventType, StartDateTime, EndDateTime, IsPlayerInformed)
CORVATH_SAVE_FIELDS(Reward, Place, RewardType, RewardAmount)
CORVATH_SAVE_FIELDS(DCGeneralDataSaveComponent, UserChampionshipCounter, IsPlayerRegistered, IsTutorialShown,
                    CooldownDuration, LastPassedEventSave, IsEventStartedWindowShowed, IsEventEndedWindowShowed,
                    PendingReward)
CORVATH_SAVE_FIELDS(DCPlayerLeaderboardSaveData, Id, OverallPlayerProgress, LastPlayerProgress)
CORVATH_SAVE_FIELDS(DCBotLeaderboardSaveData, Id, Name, BotBehaviourId, Progress, ProgressMult, ProgressStep,
                    OfflineProgressStep)
CORVATH_SAVE_FIELDS(DCLeaderboardSave, LeaderboardBotsSettingsUpdateDateTime, LeaderboardBotsProgressUpdateDateTime,
                    PlayerLeaderboardSaveData, Bots)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::DCGeneralDataSaveComponent, "DailyChampionshipDataSave");
CORVATH_SAVE_COMPONENT(Game::DCLeaderboardSave, "DailyChampionshipEventsSchedule");
