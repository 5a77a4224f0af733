/*
 * Answers lookups in the championship's configuration by scanning its lists from the front. The
 * searches share one helper, so the first match wins when ids repeat, and a missing entry gives
 * null, which callers have to check. Lookups that go through two lists pass that null on.
 */
#include "game/InGameEvents/DailyChampionship/DCConfigs.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {
namespace {

// The pointer leads into the given vector, so it holds only as long as that vector is not changed
// or destroyed.
template <class Record, class Match>
const Record* FirstDCRecord(const std::vector<Record>& records, Match match) {
  const auto found = std::find_if(records.begin(), records.end(), match);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

const DCEventConfig* DCConfigs::GetEventConfigById(const std::string& eventId) const {
  return FirstDCRecord(EventsConfigs.Events, [&eventId](const DCEventConfig& event) { return event.Id == eventId; });
}

const DCTaskConfig* DCConfigs::GetTaskConfigById(const std::string& taskId) const {
  return FirstDCRecord(TasksConfigs.Tasks, [&taskId](const DCTaskConfig& task) { return task.Id == taskId; });
}

const DCRewardConfig* DCConfigs::GetRewardConfig(const std::string& rewardId) const {
  return FirstDCRecord(RewardsConfigs.Rewards,
                       [&rewardId](const DCRewardConfig& set) { return engine::EqualsIgnoringCase(set.Id, rewardId); });
}

const Reward* DCConfigs::GetRewardByPlace(const std::string& rewardId, std::int32_t place) const {
  const DCRewardConfig* set = GetRewardConfig(rewardId);
  // An unknown set and a place without an entry look the same to the caller: both give null.
  if (set == nullptr) return nullptr;
  return FirstDCRecord(set->Rewards, [place](const Reward& reward) { return reward.Place == place; });
}

const DCEventConfig* DCConfigs::FindEventConfigIgnoringCase(const std::string& eventId) const {
  return FirstDCRecord(EventsConfigs.Events,
                       [&eventId](const DCEventConfig& event) { return engine::EqualsIgnoringCase(event.Id, eventId); });
}

// The two steps match differently: the event is found in any letter case, but its TaskId must
// equal the task's id exactly. A TaskId of "levels_a" does not find a task "Levels_A".
const DCTaskConfig* DCConfigs::GetTaskOfEvent(const std::string& eventId) const {
  const DCEventConfig* event = FindEventConfigIgnoringCase(eventId);
  return event ? GetTaskConfigById(event->TaskId) : nullptr;
}

const DCBotBehaviourConfig* DCConfigs::GetBotBehaviourById(const std::string& behaviourId) const {
  return FirstDCRecord(BotsConfig.Bots, [&behaviourId](const DCBotBehaviourConfig& bot) {
    return engine::EqualsIgnoringCase(bot.Id, behaviourId);
  });
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(DCConfigs, Game::DCConfigs, Game::ILeaderboardBarConfig)
