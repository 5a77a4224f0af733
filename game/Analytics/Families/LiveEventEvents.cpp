/*
 * Turns the signals of the daily event, the daily championship and the sign-up reward into
 * analytics events. Subscribe registers the handlers, and each one builds a parameter list when
 * its signal arrives and passes it to TrackService, with the sign-up button and popup going to
 * TrackAttribution as well. Daily event and sign-up reports are filled from the signal alone.
 * Championship reports also read the saved championship state and, depending on the event, the
 * configuration and the leaderboard. If one of those pieces is missing, the whole event is dropped
 * rather than sent with gaps.
 */
#include "game/Analytics/Families/LiveEventEvents.h"

#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/Analytics/EventValues.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/DailyEvent/DailyEventSignals.h"
#include "game/SignupRewardSystem/SignupRewardSignals.h"

namespace Game {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;
namespace DailySignals = DailyEventAnalyticsSignals;

namespace {

// Produces a line such as "[Analytics] InGameEventEnded not sent: no passed event". The first
// piece is made a std::string because two character pointers cannot be joined with +.
void WarnLiveEventNotSent(const char* eventName, const std::string& reason) {
  engine::Log::Warning(std::string("[Analytics] ") + eventName + " not sent: " + reason);
}

}  // namespace

// The context goes to the base class. The other services are kept as shared pointers and read when
// a signal arrives, so an event shows their state at that moment, not at construction.
LiveEventEvents::LiveEventEvents(std::shared_ptr<GameAnalyticsContext> context,
                                 std::shared_ptr<DCSaveableComponent> championship, std::shared_ptr<DCConfigs> configs,
                                 std::shared_ptr<DCLeaderboard> leaderboard,
                                 std::shared_ptr<IGlobalDateTimeProvider> dateTime)
    : GameAnalyticsFamily(std::move(context)),
      championship_(std::move(championship)),
      configs_(std::move(configs)),
      leaderboard_(std::move(leaderboard)),
      dateTime_(std::move(dateTime)) {}

// The handlers registered by these three calls capture this, so the subscriptions must not outlive
// the object. Each group listens to different signal types, so the calls do not depend on their
// order.
void LiveEventEvents::Subscribe() {
  SubscribeDailyEvent();
  SubscribeChampionship();
  SubscribeSignUp();
}

void LiveEventEvents::SubscribeDailyEvent() {
  // Enums are sent as the text that EnumToName gives, wrapped in EnumName. Changing that text
  // changes the value seen in the reports.
  On<DailyEventRewardClaimed>([this](const DailyEventRewardClaimed& signal) {
    TrackService("DailyTasksRewardClaimed", Parameters::Value()
                                                .Add("rewardType", EnumName{engine::EnumToName(signal.RewardType)})
                                                .Add("amount", signal.RewardAmount)
                                                .Build());
  });
  // This percentage passes through PercentText first, unlike completedPercentage in
  // DailyTasksEventPassed, which is sent just as the signal holds it.
  On<DailySignals::DailyTaskNotCompleted>([this](const DailySignals::DailyTaskNotCompleted& signal) {
    TrackService("DailyTasksTaskNotCompleted",
                 Parameters::Value()
                     .Add("taskId", signal.TaskId)
                     .Add("eventId", signal.EventId)
                     .Add("taskCompletionPercentage", PercentText(signal.TaskCompletionPercentage))
                     .Build());
  });
  On<DailySignals::DailyTaskCompleted>([this](const DailySignals::DailyTaskCompleted& signal) {
    TrackService("DailyTasksTaskCompleted",
                 Parameters::Value()
                     .Add("taskId", signal.TaskId)
                     .Add("eventId", signal.EventId)
                     .Add("secondsFromStart", signal.SecondsFromStart)
                     .Add("taskCompletionMethod", EnumName{engine::EnumToName(signal.TaskCompletionMethod)})
                     .Build());
  });
  // The player's event number uses the key eventNumForPlayer here, while the championship events
  // use eventNumberForPlayer. A report covering both has to read both keys.
  On<DailySignals::DailyTasksEventPassed>([this](const DailySignals::DailyTasksEventPassed& signal) {
    TrackService("DailyTasksEventPassed", Parameters::Value()
                                              .Add("eventId", signal.EventId)
                                              .Add("eventNumForPlayer", signal.EventNumberForPlayer)
                                              .Add("tasksIds", signal.TasksIds)
                                              .Add("completedPercentage", signal.CompletionPercentage)
                                              .Add("collectedRewards", signal.CollectedRewards)
                                              .Add("secondsFromStart", signal.SecondsFromDailyEventStart)
                                              .Build());
  });
  // This reward belongs to a single task and is identified by task and event.
  // DailyTasksRewardClaimed above carries a reward type and an amount, but neither id.
  On<DailySignals::DailyEventTaskRewardClaimed>([this](const DailySignals::DailyEventTaskRewardClaimed& signal) {
    TrackService("DailyTasksTaskRewardClaimed",
                 Parameters::Value()
                     .Add("taskId", signal.TaskId)
                     .Add("eventId", signal.EventId)
                     .Add("claimMethod", EnumName{engine::EnumToName(signal.TaskClaimMethod)})
                     .Build());
  });
}

void LiveEventEvents::SubscribeChampionship() {
  On<DCEventStarted>([this] { OnChampionshipStarted(); });
  // The ended handler receives the signal because it needs the event's end time. The start and
  // leaderboard handlers take everything from the services instead.
  On<DCEventEnded>([this](const DCEventEnded& signal) { OnChampionshipEnded(signal); });
  On<DCLeaderboardOpened>([this] { OnLeaderboardOpened(); });
  // This signal and the window closing below differ from each other in just one parameter, so both
  // go through TrackRunningEvent, which adds the event id and the player's counter and drops the
  // event when no championship is running.
  On<PlayerJoinedDCEvent>([this](const PlayerJoinedDCEvent& signal) {
    TrackRunningEvent("PlayerJoinedEvent", "joinedFrom", EnumName{engine::EnumToName(signal.Resource)});
  });
  On<DCEventStartedWindowClosed>([this](const DCEventStartedWindowClosed& signal) {
    TrackRunningEvent("DailyChampionshipEventStartWindowClosed", "closedWith",
                      EnumName{engine::EnumToName(signal.ButtonType)});
  });
}

void LiveEventEvents::SubscribeSignUp() {
  On<SignUpButtonClicked>([this](const SignUpButtonClicked& signal) {
    // Built once and given to both services, so they receive the same parameters.
    const auto parameters = Parameters::Value().Add("level", signal.LevelNumber).Add("trigger", signal.Trigger).Build();
    TrackService("SignUpButtonClicked", parameters);
    TrackAttribution("SignUpButtonClicked", parameters);
  });
  // Goes to the analytics service alone, as does SignUpRewardClaimed below, while the button and
  // the popup are also reported for attribution.
  On<GameReturnAfterSignUp>([this](const GameReturnAfterSignUp& signal) {
    TrackService("GameReturnAfterSignUp", Parameters::Value()
                                              .Add("level", signal.LevelNumber)
                                              .Add("time_spent_out_of_game", signal.TimeSpentOutOfGame)
                                              .Add("result", signal.Result)
                                              .Add("session", signal.Session)
                                              .Add("isRealCheck", signal.IsRealCheck)
                                              .Build());
  });
  On<SignUpPopupShown>([this](const SignUpPopupShown& signal) {
    // The attribution service hears the window without its result.
    auto parameters = Parameters::Value().Add("level", signal.LevelNumber).Add("trigger", signal.Trigger);
    // The order matters: the attribution parameters are built before the result is added to the
    // same builder. Swapping the two calls would send the result to attribution as well. The
    // builder is used again after Build, so Build has to leave its contents in place.
    TrackAttribution("SignUpPopupShown", parameters.Build());
    TrackService("SignUpPopupShown", parameters.Add("result", signal.Result).Build());
  });
  On<SignUpRewardClaimed>([this](const SignUpRewardClaimed& signal) {
    TrackService("SignUpRewardClaimed", Parameters::Value()
                                            .Add("level", signal.LevelNumber)
                                            .Add("time_spent_out_of_game", signal.TimeSpentOutOfGame)
                                            .Add("isRealCheck", signal.IsRealCheck)
                                            .Build());
  });
}

// The running event's id comes first because the task is looked up by it. Both helpers log their
// own warning when they find nothing, so returning quietly here still leaves a trace in the log.
void LiveEventEvents::OnChampionshipStarted() const {
  constexpr const char* kEvent = "InGameEventStarted";
  const auto eventId = RunningEventId(kEvent);
  if (!eventId) return;
  const auto taskId = ConfiguredTaskId(kEvent, *eventId);
  if (!taskId) return;
  TrackService(kEvent, Parameters::Value()
                           .Add("eventId", *eventId)
                           .Add("eventNumberForPlayer", championship_->PlayerChampionshipCounter())
                           .Add("taskId", *taskId)
                           .Build());
}

// Reads the last passed event instead of the running one, because the championship this signal
// reports on is over.
void LiveEventEvents::OnChampionshipEnded(const DCEventEnded& signal) const {
  constexpr const char* kEvent = "InGameEventEnded";
  const auto& passed = championship_->LastPassedEvent();
  // The record of a passed event may be absent, or present without an id. Both cases stop here
  // with the same warning, which makes the dereferences of the id below valid.
  if (!passed || !passed->EventId) {
    WarnLiveEventNotSent(kEvent, "no passed event");
    return;
  }
  const auto taskId = ConfiguredTaskId(kEvent, *passed->EventId);
  if (!taskId) return;
  // The standings are taken at the end time given by the signal, not at the current time, so a
  // signal handled late still asks for the final result.
  const auto& board = leaderboard_->GetSortedLeaderboard(signal.EventEndDateTime);
  const auto player = leaderboard_->GetPlayerRecord(signal.EventEndDateTime);
  // The check for an empty board protects front() below, which is undefined on an empty container.
  // The player's record is checked separately, as a filled board does not prove that the player is
  // on it.
  if (board.empty() || !player) {
    WarnLiveEventNotSent(kEvent, "no leaderboard record of the player");
    return;
  }
  // The board is sorted, so its front entry supplies the leader's progress. A leader at 50 and a
  // player at 30 in third place would give firstPlaceProgress 50, playerProgress 30 and
  // playerPlace 3.
  TrackService(kEvent, Parameters::Value()
                           .Add("eventId", *passed->EventId)
                           .Add("eventNumberForPlayer", championship_->PlayerChampionshipCounter())
                           .Add("taskId", *taskId)
                           .Add("playerProgress", player->Progress)
                           .Add("playerPlace", player->Place)
                           .Add("firstPlaceProgress", board.front().Progress)
                           .Add("isPlayerParticipating", championship_->IsPlayerRegistered())
                           .Build());
}

void LiveEventEvents::OnLeaderboardOpened() const {
  constexpr const char* kEvent = "DailyChampionshipLeaderboardOpened";
  // Without a known global time there is no moment to read the standings for, so the event is
  // dropped. Unlike the other early exits, this one logs nothing.
  const auto now = dateTime_->KnownGlobalDateTime();
  if (!now) return;
  const auto eventId = RunningEventId(kEvent);
  if (!eventId) return;
  // Both reads use the same moment, so the player's place and the leader's progress describe one
  // state of the board. Asking for the time twice could mix two.
  const auto player = leaderboard_->GetPlayerRecord(*now);
  const auto& board = leaderboard_->GetSortedLeaderboard(*now);
  if (board.empty() || !player) {
    WarnLiveEventNotSent(kEvent, "no leaderboard record of the player");
    return;
  }
  TrackService(kEvent, Parameters::Value()
                           .Add("eventId", *eventId)
                           .Add("eventNumberForPlayer", championship_->PlayerChampionshipCounter())
                           .Add("progress", player->Progress)
                           .Add("place", player->Place)
                           .Add("firstPlaceProgress", board.front().Progress)
                           .Build());
}

// The caller supplies the one parameter that differs, and it is added last, after the id and the
// counter. The value is taken by copy so that it can be moved into the list. The event name also
// serves the warning if no championship is running.
void LiveEventEvents::TrackRunningEvent(const char* eventName, const char* key,
                                        Corvath::Analytics::ParameterValue value) const {
  const auto eventId = RunningEventId(eventName);
  if (!eventId) return;
  TrackService(eventName, Parameters::Value()
                              .Add("eventId", *eventId)
                              .Add("eventNumberForPlayer", championship_->PlayerChampionshipCounter())
                              .Add(key, std::move(value))
                              .Build());
}

// Answers nullopt both when no championship is running and when the running one has no id. The
// warning is written here under the caller's event name, so callers just return. A returned id
// therefore always holds a value.
std::optional<std::string> LiveEventEvents::RunningEventId(const char* eventName) const {
  const auto running = championship_->CurrentlyRunningEvent();
  if (!running || !running->EventId) {
    WarnLiveEventNotSent(eventName, "no championship event is running");
    return std::nullopt;
  }
  return running->EventId;
}

// Looks the event up by id and answers nullopt, after a warning that names the id, when the
// configuration does not know it. That can happen even for a running or passed event, since its id
// comes from the championship state and not from the configuration. The task id itself is handed
// on unchecked.
std::optional<std::string> LiveEventEvents::ConfiguredTaskId(const char* eventName, const std::string& eventId) const {
  const DCEventConfig* config = configs_->GetEventConfigById(eventId);
  if (config == nullptr) {
    WarnLiveEventNotSent(eventName, "no configuration of the event " + eventId);
    return std::nullopt;
  }
  return config->TaskId;
}

}  // namespace Game
