/*
 * Runs a local championship table in which simulated opponents earn points from elapsed time and
 * the player from completed levels. Fractional points live in the save component; records_ mirrors
 * them as whole numbers and is what gets sorted and shown. A new event first fills the save with
 * bots, then Enable builds the rows from it and starts listening for levels. Reading the table
 * during an event first moves the bots up to the given time, counted from the date stamped by the
 * last count. Offline catch-up and completion checks wait for a network date before they touch the
 * table.
 */
#include "game/InGameEvents/DailyChampionship/DCLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/InGameEvents/DailyChampionship/DCEventLoader.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboardDates.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/InGameEventTimer.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

using Corvath::Saves::UtcTime;

std::vector<std::string>& KeptNames() {
  static std::vector<std::string> names;
  return names;
}

// Kept apart from the list itself, so a list left empty by a failed read is not mistaken for one
// not yet read.
bool& NamesRead() {
  static bool read = false;
  return read;
}

// An unset start date counts as no time passed; otherwise a fresh save would credit the bots with
// the centuries since year 1.
double SecondsSince(UtcTime from, UtcTime to) {
  if (DCLeaderboardDates::IsEmpty(from)) return 0;
  return std::chrono::duration<double>(to - from).count();
}

// Player and bots go through the same cut, so 2.9 points rank as 2 for both.
std::int32_t Truncated(float points) { return static_cast<std::int32_t>(points); }

}  // namespace

const std::vector<std::string>& DCUtils::CurrentNamesList() { return KeptNames(); }

// Names are not used up by a draw, so two bots can carry the same one; rows are told apart by Id.
std::string DCUtils::GetRandomName(engine::Random& random) {
  const auto& names = KeptNames();
  if (names.empty()) return {};
  return names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
}

void DCUtils::LoadOnce(const engine::ResourceStore& store) {
  if (NamesRead()) return;
  // Set before the read, so a failed read is logged once and not tried again.
  NamesRead() = true;
  try {
    const nlohmann::json list = store.LoadJson("Texts/NamesList");
    KeptNames() = list.at("names").get<std::vector<std::string>>();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[DailyChampionship] The names list does not read: ") + error.what());
  }
}

// Also marks the list as read, so a later LoadOnce does not replace these names.
void DCUtils::SetNamesList(std::vector<std::string> names) {
  KeptNames() = std::move(names);
  NamesRead() = true;
}

// Challenges and resources come as lists because they are optional: the first entry is used, and
// an empty list leaves a null pointer that CreateBots and LevelCounts test for.
DCLeaderboard::DCLeaderboard(std::shared_ptr<DCLeaderboardSaveComponent> save, std::shared_ptr<DCSaveableComponent> championship,
                             std::shared_ptr<DCConfigs> configs, std::shared_ptr<DCCompletionChecker> completion,
                             std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
                             std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IGlobalDateTimeProvider> dateTime,
                             std::shared_ptr<engine::SignalBus> signalBus,
                             std::vector<std::shared_ptr<engine::ResourceStore>> resources)
    : save_(std::move(save)),
      championship_(std::move(championship)),
      configs_(std::move(configs)),
      completion_(std::move(completion)),
      challenges_(challenges.empty() ? nullptr : std::move(challenges.front())),
      levels_(std::move(levels)),
      signalBus_(std::move(signalBus)),
      resources_(resources.empty() ? nullptr : std::move(resources.front())),
      random_(&engine::Random::Shared()),
      checkWait_(dateTime, signalBus_),
      offlineWait_(dateTime, signalBus_) {}

// The order matters: ResetAll drops the stored bots and empties both dates, so bots are created
// and dates stamped only after it. The rows are cleared here and stay empty until Enable appends
// the new ones.
void DCLeaderboard::CreateNewLeaderboard(UtcTime now) {
  records_.clear();
  save_->ResetAll();
  CreateBots();
  save_->SaveLeaderboardBotsSettingsUpdateDateTime(now);
  save_->SaveLeaderboardBotsProgressUpdateDateTime(now);
}

void DCLeaderboard::CreateBots() {
  if (resources_) DCUtils::LoadOnce(*resources_);
  // Runs on across the distribution entries to keep ids unique: entries of 3 and 2 bots give "0"
  // to "4". If it restarted per entry, SaveBot would overwrite earlier bots instead of appending.
  std::int32_t counter = 0;
  for (const DCLeaderboardDistributionConfigData& entry : configs_->LeaderboardConfig.BotsDistributionList) {
    const DCBotBehaviourConfig* behaviour = configs_->GetBotBehaviourById(entry.BotBehaviourId);
    if (behaviour == nullptr) {
      engine::Log::Error("[DailyChampionship] No bot behaviour '" + entry.BotBehaviourId + "'; its " +
                         std::to_string(entry.Count) + " bots are left out.");
      continue;
    }
    for (std::int32_t i = 0; i < entry.Count; ++i) {
      DCBotLeaderboardSaveData bot;
      const float multiplier = random_->Range(behaviour->RandomizeMultMin, behaviour->RandomizeMultMax);
      bot.Id = std::to_string(counter++);
      bot.Name = DCUtils::GetRandomName(*random_);
      bot.BotBehaviourId = behaviour->Id;
      bot.OfflineProgressStep = behaviour->OfflineProgressStep;
      bot.ProgressMult = multiplier;
      bot.ProgressStep = multiplier * behaviour->DefaultProgressStep;
      save_->SaveBot(bot);
    }
  }
}

// Builds the rows from the save, so the save must already be loaded or newly created. The places
// given here are provisional; GetSortedLeaderboard renumbers them.
void DCLeaderboard::Enable() {
  const DCPlayerLeaderboardSaveData& player = save_->PlayerLeaderboardSaveData();
  records_.push_back({player.Id, 0, player.Id, Truncated(player.OverallPlayerProgress), true});
  std::int32_t place = 1;
  for (const DCBotLeaderboardSaveData& bot : save_->Bots()) {
    records_.push_back({bot.Id, place++, bot.Name, Truncated(bot.Progress), false});
  }
  levelCompleting_ = signalBus_->Subscribe<LevelCompleting>([this] { OnLevelCompleting(); });
  signalBus_->Fire<DCLeaderboardEnabled>();
}

// Stops counting levels only; the rows stay readable.
void DCLeaderboard::Disable() { levelCompleting_.Reset(); }

const DCLeaderboard::Records& DCLeaderboard::GetSortedLeaderboard(UtcTime now) {
  // Once no event runs the bots stand still here, so reading the final table later does not shift
  // the places.
  if (championship_->IsCurrentlyRunningEventExists()) UpdateBotsProgress(now);
  // Rows with equal points keep their order from the previous sort, so a row that draws level does
  // not pass the one ahead until it has a whole point more.
  std::stable_sort(records_.begin(), records_.end(), [](const DCLeaderboardRecord& left, const DCLeaderboardRecord& right) {
    return left.Progress > right.Progress;
  });
  std::int32_t place = 1;
  for (DCLeaderboardRecord& record : records_) record.Place = place++;
  return records_;
}

std::optional<DCLeaderboardRecord> DCLeaderboard::GetPlayerRecord(UtcTime now) {
  for (const DCLeaderboardRecord& record : GetSortedLeaderboard(now)) {
    if (record.IsPlayer) return record;
  }
  return std::nullopt;
}

// Falls back to the last passed event because an offline count may happen after the event has
// ended. An unknown event gives 0, which caps the counted time at nothing.
float DCLeaderboard::EventSeconds() const {
  const auto running = championship_->CurrentlyRunningEvent();
  const std::string id = running ? running->Id() : (championship_->LastPassedEvent() ? championship_->LastPassedEvent()->Id() : "");
  const DCEventConfig* event = configs_->FindEventConfigIgnoringCase(id);
  return event ? static_cast<float>(InGameEventTimer::ConvertHoursToSeconds(event->Duration)) : 0.0f;
}

float DCLeaderboard::StepSeconds() const {
  return static_cast<float>(
      InGameEventTimer::ConvertHoursToSeconds(configs_->LeaderboardConfig.LeaderboardsUpdateData.BotsStepCooldown));
}

// The two stores are matched differently: the save by position, the rows by Id, because sorting
// has moved the rows out of save order. The map's keys point into the stored bots' ids, so the
// bots must not change while it is in use.
void DCLeaderboard::SaveBotsProgress(const std::vector<float>& progress) {
  save_->SaveBotsProgress(progress);
  std::unordered_map<std::string_view, std::int32_t> points;
  const auto& bots = save_->Bots();
  for (std::size_t i = 0; i < bots.size() && i < progress.size(); ++i) points.emplace(bots[i].Id, Truncated(progress[i]));
  for (DCLeaderboardRecord& record : records_) {
    if (record.IsPlayer) continue;
    if (const auto found = points.find(record.Id); found != points.end()) record.Progress = found->second;
  }
}

// Bots move only with a step of time above zero: a configuration without one leaves them where they are
// (dividing by it would give endless or undefined points).
void DCLeaderboard::UpdateBotsProgress(UtcTime now) {
  const float step = StepSeconds();
  if (step > 0) {
    // Time is capped at one event length and then turned into steps, fractions included, so short
    // calls add up to roughly what one long call gives. With a step of 600 s, 900 s passed make
    // 1.5 steps; a bot with ProgressStep 2 and ProgressMult 1 gains 3 points.
    const float steps = std::min(static_cast<float>(SecondsSince(save_->BotsProgressUpdateDateTime(), now)), EventSeconds()) / step;
    std::vector<float> progress;
    progress.reserve(save_->Bots().size());
    for (const DCBotLeaderboardSaveData& bot : save_->Bots()) {
      // A date earlier than the stored one makes steps negative; the floor keeps points from
      // dropping below zero.
      progress.push_back(std::max(0.0f, bot.Progress + steps * bot.ProgressStep * bot.ProgressMult));
    }
    SaveBotsProgress(progress);
  } else if (!stepErrorLogged_) {
    stepErrorLogged_ = true;
    engine::Log::Error("[DailyChampionship] Configuration error: BotsStepCooldown must be above 0; the bots do not move.");
  }
  // Stamped even when the bots did not move, so the next call counts only from here and no stretch
  // is counted twice.
  save_->SaveLeaderboardBotsProgressUpdateDateTime(now);
}

// Adds one point when an event runs, its task accepts the current mode and the player has joined.
// The save changes first and the row is copied from it, so listeners to the signal already see the
// new total.
void DCLeaderboard::OnLevelCompleting() {
  const auto running = championship_->CurrentlyRunningEvent();
  if (!running) return;
  const DCTaskConfig* task = configs_->GetTaskOfEvent(running->Id());
  if (task == nullptr || !LevelCounts(task->TargetMode) || !championship_->IsPlayerRegistered()) return;
  save_->IncreaseOverallPlayerProgress(1);
  for (DCLeaderboardRecord& record : records_) {
    if (record.IsPlayer) record.Progress = Truncated(save_->PlayerLeaderboardSaveData().OverallPlayerProgress);
  }
  signalBus_->Fire<DCLeaderboardUpdated>();
  CheckCompletion();
}

// A time attack is a challenge too, but it counts only for TimeAttack and not for Challenges. Both
// need an active challenge with a current entry, so without a provider they do not count.
bool DCLeaderboard::LevelCounts(TaskTargetMode mode) const {
  const bool challenge = challenges_ && challenges_->Active();
  const auto current = challenges_ ? challenges_->CurrentChallenge() : std::nullopt;
  const bool timeAttack = challenge && current && current->IsTimeAttack;
  switch (mode) {
    case TaskTargetMode::TimeAttack:
      return timeAttack;
    case TaskTargetMode::Challenges:
      return challenge && current && !current->IsTimeAttack;
    case TaskTargetMode::AllModes:
      return true;
    case TaskTargetMode::Sort:
      return levels_->CurrentMode() == GameMode::Sort;
    case TaskTargetMode::Mordane:
      return levels_->CurrentMode() == GameMode::Mordane;
  }
  return false;
}

void DCLeaderboard::CheckCompletion() {
  // One pending check is enough: its callback sorts the rows when it runs, so points added
  // meanwhile are included.
  if (checkWait_.IsWaiting()) return;
  checkWait_.With([this](UtcTime now) { completion_->CheckChampionshipProgress(GetSortedLeaderboard(now)); });
}

// Leaving early on empty rows does not set the flag, so a call made before Enable does not use up
// the one offline count.
void DCLeaderboard::TryCalculateBotsOfflineProgress(std::function<void()> done) {
  if (records_.empty() || offlineCalculated_) {
    // A second call (a second home start in one process) has nothing to count, and must not hold the step
    // that waits for it.
    if (done) done();
    return;
  }
  // Set before the wait starts, so a call made while the date is pending does not queue a second
  // count.
  offlineCalculated_ = true;
  offlineWait_.With([this, done = std::move(done)](UtcTime now) {
    ApplyOfflineProgress(now);
    if (done) done();
  });
}

void DCLeaderboard::ApplyOfflineProgress(UtcTime now) {
  const double step = StepSeconds();
  if (step > 0) {
    // For example, 100000 s away in an event of 86400 s with a step of 600 s gives 144 steps; at
    // OfflineProgressStep 0.1 and ProgressMult 1 that is 14.4 points, shown as 14.
    const double steps = std::min(SecondsSince(save_->BotsProgressUpdateDateTime(), now), static_cast<double>(EventSeconds())) / step;
    std::vector<float> progress;
    progress.reserve(save_->Bots().size());
    for (const DCBotLeaderboardSaveData& bot : save_->Bots()) {
      progress.push_back(bot.Progress + static_cast<float>(steps * (bot.OfflineProgressStep * bot.ProgressMult)));
    }
    SaveBotsProgress(progress);
  } else if (!stepErrorLogged_) {
    stepErrorLogged_ = true;
    engine::Log::Error("[DailyChampionship] Configuration error: BotsStepCooldown must be above 0; the bots do not move.");
  }
  // Must come before the sort below: GetSortedLeaderboard counts from this date during an event,
  // and would otherwise add the same absence again at the online step.
  save_->SaveLeaderboardBotsProgressUpdateDateTime(now);
  completion_->CheckChampionshipProgress(GetSortedLeaderboard(now));
}

void DCLeaderboard::UpdateBotsSettings(UtcTime now) {
  // Settles the time so far at the old steps, so the new ones apply only from now on.
  UpdateBotsProgress(now);
  const DCLeaderboardsUpdateDataConfig& data = configs_->LeaderboardConfig.LeaderboardsUpdateData;
  const DCPlayerLeaderboardSaveData& player = save_->PlayerLeaderboardSaveData();
  const float stepSeconds = StepSeconds();
  const float stepsPerCooldown =
      stepSeconds > 0 ? static_cast<float>(InGameEventTimer::ConvertHoursToSeconds(data.LeaderboardUpdateCooldown)) / stepSeconds : 0;
  // The player's points per bot step since the last tuning. A cooldown of 7200 s with a step of
  // 600 s is 12 steps, so 6 points gained give a pace of 0.5.
  const float pace = stepsPerCooldown > 0 ? (player.OverallPlayerProgress - player.LastPlayerProgress) / stepsPerCooldown : 0;
  // Works on a copy. SaveBot finds this id already stored and writes in place, so the list being
  // walked does not grow.
  for (DCBotLeaderboardSaveData bot : save_->Bots()) {
    const DCBotBehaviourConfig* behaviour = configs_->GetBotBehaviourById(bot.BotBehaviourId);
    if (behaviour == nullptr) {
      engine::Log::Warning("[DailyChampionship] Bot " + bot.Id + " has no behaviour '" + bot.BotBehaviourId +
                           "'; it keeps its step.");
      continue;
    }
    const float gap = std::fabs(player.OverallPlayerProgress - bot.Progress);
    float k = 0;
    // Only a gap at or beyond the limit for its direction sets k. With the player at 20, a bot at
    // 30 and CritGapNegative 5, the gap of 10 picks CoeffNegativeGap; a smaller or zero gap leaves
    // k at 0 and the bot returns to its default step.
    if (player.OverallPlayerProgress < bot.Progress && gap >= static_cast<float>(data.CritGapNegative)) {
      k = data.CoeffNegativeGap;
    } else if (player.OverallPlayerProgress > bot.Progress && gap >= static_cast<float>(data.CritGapPositive)) {
      k = data.CoeffPositiveGap;
    }
    if (k > 0) {
      float step = pace * behaviour->BotComplexity;
      // A player who gained nothing gives a pace of 0, which would freeze the bot, so the default
      // step is scaled instead.
      if (!(step > 0)) step = behaviour->DefaultProgressStep;
      bot.ProgressStep = k * step;
    } else {
      bot.ProgressStep = behaviour->DefaultProgressStep;
    }
    save_->SaveBot(bot);
  }
  // Comes after pace is worked out, since it makes the current total the base for the next tuning
  // and the difference becomes 0.
  save_->SaveLastPlayerProgress();
  save_->SaveLeaderboardBotsSettingsUpdateDateTime(now);
  signalBus_->Fire(DCLeaderboardBotsSettingsUpdated{now});
}

}  // namespace Game
