/*
 * Finds daily event records by id and turns an event's text fields into lists of tasks and
 * milestones. The parsing methods look the event up first and pass it to the free functions, which
 * cut the text at commas, then at colons, and read the numbers strictly. An unknown event gives an
 * empty list, while a malformed entry throws, so callers must be ready for both.
 */
#include "game/InGameEvents/DailyEvent/DailyEventConfigs.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Text.h"
#include "framework/configs/AutoConfigurableRegistry.h"

namespace Game {
namespace {

// Scans from the front, so the first of several records with one id wins. The pointer leads into
// the vector and is valid only while that vector is not changed.
template <class Record>
const Record* FindById(const std::vector<Record>& records, const std::string& id) {
  const auto found =
      std::find_if(records.begin(), records.end(), [&id](const Record& record) { return record.Id == id; });
  return found == records.end() ? nullptr : &*found;
}

// The trimmed parts of the text between the separators.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
  // The parts are views into the caller's text and must not outlive it. There is at least one
  // part: empty text gives one empty part, and "a,,b" gives "a", "" and "b".
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    parts.push_back(engine::Trim(text.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    text = text.substr(at + 1);
  }
}

// Accepts the text only if the number uses it up to its end: "3" reads, while "3x", an empty text
// and a value too large for the type throw. The entry serves just for the message.
template <class Number>
Number ReadNumber(std::string_view text, std::string_view entry) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) {
    throw std::invalid_argument("'" + std::string(entry) + "' does not read: '" + std::string(text) + "'");
  }
  return value;
}

}  // namespace

const DailyEventConfig* DailyEventConfigs::GetEventConfigById(const std::string& eventId) const {
  return FindById(EventsConfigs, eventId);
}

const DailyEventTaskConfig* DailyEventConfigs::GetTaskConfigById(const std::string& taskId) const {
  return FindById(TasksConfigs, taskId);
}

const DailyEventTaskTypeConfig* DailyEventConfigs::GetTaskTypeConfigById(const std::string& id) const {
  return FindById(TasksTypesConfigs, id);
}

// The pointers lead into TasksConfigs, so they hold only while that list stays unchanged.
std::vector<const DailyEventTaskConfig*> DailyEventConfigs::GetTaskConfigsByComplexity(
    std::int32_t complexity, bool useEnabledTasksFilter) const {
  std::vector<const DailyEventTaskConfig*> found;
  for (const DailyEventTaskConfig& task : TasksConfigs) {
    if (task.Complexity == complexity && (!useEnabledTasksFilter || task.IsEnabled)) found.push_back(&task);
  }
  return found;
}

std::vector<EventTasksBlockInfo> DailyEventConfigs::ParseTasksInEvent(const std::string& eventId) const {
  const DailyEventConfig* event = GetEventConfigById(eventId);
  return event ? ParseEventTasks(*event) : std::vector<EventTasksBlockInfo>{};
}

std::vector<std::string> DailyEventConfigs::GetEventTasksIds(const std::string& eventId) const {
  std::vector<std::string> ids;
  if (const DailyEventConfig* event = GetEventConfigById(eventId)) {
    for (const std::string_view id : SplitTrimmed(event->TasksIds, ',')) {
      // An empty TasksIds still splits into one empty part, which must not become an id.
      if (!id.empty()) ids.emplace_back(id);
    }
  }
  return ids;
}

std::vector<EventRewardsBlockInfo> DailyEventConfigs::ParseRewardsInEvent(const std::string& eventId) const {
  const DailyEventConfig* event = GetEventConfigById(eventId);
  return event ? ParseEventRewards(event->Reward) : std::vector<EventRewardsBlockInfo>{};
}

std::vector<EventTasksBlockInfo> ParseEventTasks(const DailyEventConfig& event) {
  std::vector<EventTasksBlockInfo> blocks;
  // The list by complexity takes precedence: once it has text, TasksIds is not read. "2:1" beside
  // "a,b" gives one block of complexity 2 and count 1.
  if (!event.TasksByComplexity.empty()) {
    for (const std::string_view entry : SplitTrimmed(event.TasksByComplexity, ',')) {
      const auto parts = SplitTrimmed(entry, ':');
      // A trailing comma fails here too, since the empty entry behind it has one part.
      if (parts.size() != 2) throw std::invalid_argument("'" + std::string(entry) + "' is no complexity:count");
      EventTasksBlockInfo block{ReadNumber<std::int32_t>(parts[0], entry), ReadNumber<std::int32_t>(parts[1], entry), {}};
      // A count of 0 asks for nothing: it is no fixed task either.
      if (block.TasksCount > 0) blocks.push_back(block);
    }
    return blocks;
  }
  for (const std::string_view id : SplitTrimmed(event.TasksIds, ',')) {
    if (!id.empty()) blocks.push_back({0, 0, std::string(id)});
  }
  return blocks;
}

std::vector<EventRewardsBlockInfo> ParseEventRewards(const std::string& rewardText) {
  std::vector<EventRewardsBlockInfo> rewards;
  std::int32_t index = 0;
  // Blank text means no milestones. Without this check it would split into one empty entry and
  // throw below.
  if (engine::Trim(rewardText).empty()) return rewards;
  for (const std::string_view entry : SplitTrimmed(rewardText, ',')) {
    const auto parts = SplitTrimmed(entry, ':');
    if (parts.size() != 3) throw std::invalid_argument("'" + std::string(entry) + "' is no type:amount:progress");
    const auto type = engine::ParseEnum<RewardType>(parts[0]);
    if (!type) throw std::invalid_argument("'" + std::string(parts[0]) + "' is no reward type");
    EventRewardsBlockInfo reward;
    reward.RewardType = *type;
    reward.RewardAmount = ReadNumber<std::int32_t>(parts[1], entry);
    reward.RewardReceivingProgress = ReadNumber<float>(parts[2], entry);
    // Numbers the milestones from 0 in text order. Claimed rewards are saved by this index, so
    // reordering an event's text changes which milestone a saved index means.
    reward.RewardIndex = index++;
    rewards.push_back(reward);
  }
  return rewards;
}

}  // namespace Game

MORDANE_AUTO_CONFIGURABLE(DailyEventConfigs, Game::DailyEventConfigs)
