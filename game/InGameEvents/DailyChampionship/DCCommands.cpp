/*
 * Carries out the championship's steps: a command checks the saved state through the shared
 * services and, if its conditions hold, starts or stops a timer, changes the saved schedule,
 * drives the leaderboard and reward, or opens and closes windows. Steps that compare saved dates
 * with the present go through LockedWithDate, which holds the sequence until the network date is
 * there. A step whose conditions fail simply ends, so the sequence goes on. The remaining time of
 * a timer is worked out from saved dates, which lets a timer be started again part-way through its
 * period.
 */
#include "game/InGameEvents/DailyChampionship/DCCommands.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "game/InGameEvents/DailyChampionship/DCSignals.h"
#include "game/InGameEvents/InGameEventTimer.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {
namespace {

using Corvath::Saves::UtcTime;

constexpr int kEventsPageIndex = 4;

// Negative when the second time is the earlier one; the cast drops a fraction of a second toward
// zero.
float SecondsFrom(UtcTime from, UtcTime to) {
  return static_cast<float>(std::chrono::duration_cast<std::chrono::seconds>(to - from).count());
}

// Whole seconds, toward zero.
float WholeSeconds(float seconds) { return static_cast<float>(static_cast<std::int32_t>(seconds)); }

bool AtHomeOrStart(const DCServices& s) { return s.StatusIsAny({GameState::Initial, GameState::AtHomeScreen}); }

}  // namespace

// The lock is taken before the date is asked for, so Unlock follows Lock even if the date is there
// at once. An early return inside a step leaves just the step, and the unlock after it still
// happens.
void DCCommand::LockedWithDate(std::function<void(UtcTime)> step) {
  Lock();
  dateWait_->With([this, step = std::move(step)](UtcTime now) {
    step(now);
    Unlock();
  });
}

// Schedule and timers.

void TryStartDCCooldownCommand::Perform() {
  if (S().Championship->CooldownDuration() <= 0 || S().CooldownTimer->IsRunning()) return;
  LockedWithDate([this](UtcTime now) {
    const auto& last = S().Championship->LastPassedEvent();
    // The time since the last event's end counts toward the pause: a cooldown of 3600 s, looked at
    // 600 s after the end, starts the timer at 3000 s. With no passed event the whole duration is
    // used.
    const float gone = last ? SecondsFrom(last->GetEndDateTime(), now) : 0;
    S().CooldownTimer->StartTimer(WholeSeconds(S().Championship->CooldownDuration() - gone));
    engine::Log::Info("<color=red>DC cooldown started.</color>");
  });
}

void TryStartDCEventTimerCommand::Perform() {
  const auto running = S().Championship->CurrentlyRunningEvent();
  if (!running || S().EventTimer->IsRunning()) {
    engine::Log::Info("<color=red>Can't start DC event timer.</color>");
    return;
  }
  LockedWithDate([this](UtcTime now) {
    // Read again, because the event checked before the wait may be gone when the date arrives.
    const auto event = S().Championship->CurrentlyRunningEvent();
    if (!event) return;
    const DCEventConfig* config = S().Configs->FindEventConfigIgnoringCase(event->Id());
    // The timer gets what is left of the event: 24 h long and started 2 h ago gives 86400 - 7200 =
    // 79200 s. An event without a configuration counts as having no length.
    const float duration = config ? static_cast<float>(InGameEventTimer::ConvertHoursToSeconds(config->Duration)) : 0;
    S().EventTimer->StartTimer(WholeSeconds(duration - SecondsFrom(event->GetStartDateTime(), now)));
  });
}

void TryStartDCEventCommand::Perform() {
  DCServices& s = S();
  if (s.Championship->IsCurrentlyRunningEventExists() || s.Championship->CooldownDuration() > 0) return;
  const std::int32_t started = s.Levels->IsInitialStatus() ? 0 : 1;
  // Subtracting 3 makes three modes that each stand at level 1 add up to 0; one more is added once
  // the status is no longer initial. Levels 4, 3 and 2 give 9 - 3 + 1 = 7.
  const std::int32_t levels = s.Levels->TimeAttackLevel() + s.Levels->ShapesLevel() + s.Levels->SortLevel() - 3 + started;
  if (levels < s.Configs->ActivationConfig.MinLevel) return;
  Lock();
  // Registered before the start, so that a start which finishes inside the call still finds the
  // callback. The loader also calls it when no event can be scheduled, so the lock does not stay
  // held then.
  s.Loader->AddEventStarted([this] { Unlock(); });
  s.Loader->StartEvent();
}

void SavePassedDCEventCommand::Perform() {
  LockedWithDate([this](UtcTime now) {
    const auto running = S().Championship->CurrentlyRunningEvent();
    if (!running) {
      engine::Log::Info("[DailyChampionship] The event timer ended with no running event: nothing changes.");
      return;
    }
    running->SaveEndDateTime(now);
    // The passed event is kept as a record of its own, with the running event's id and start and
    // the same end date.
    InGameEventSaveModel passed;
    passed.EventId = running->EventId;
    passed.InGameEventType = InGameEventType::DailyChampionshipEvent;
    passed.StartDateTime = running->StartDateTime;
    passed.SaveEndDateTime(now);
    S().Championship->SaveLastPassedEvent(passed);
    S().Championship->SaveEvent(running);
    engine::Log::Info("<color=red>Saved passed event " + running->Id() + " + " + running->StartDateTime.value_or("") +
                      " + " + running->EndDateTime.value_or("") + ".</color>");
    // Fired after both saves, so listeners find the records already updated; it carries the very
    // date written as the end.
    S().SignalBus->Fire(DCEventEnded{now});
  });
}

void SetNextDCEventCooldownCommand::Perform() {
  // This can change the schedule as well as read it: with no event scheduled yet, the loader
  // chooses one and saves it.
  const auto next = S().Loader->GetNextEvent();
  const DCEventConfig* config = next ? S().Configs->FindEventConfigIgnoringCase(next->Id()) : nullptr;
  if (config == nullptr) {
    engine::Log::Error("[DailyChampionship] No next event to set a cooldown for.");
    return;
  }
  const std::int32_t seconds = InGameEventTimer::ConvertHoursToSeconds(config->CooldownBefore);
  S().Championship->SetCooldown(seconds);
  engine::Log::Info("<color=red>Set DC cooldown duration to " + std::to_string(seconds) + ".</color>");
}

void ClearDCCooldownCommand::Perform() {
  engine::Log::Info("<color=red>Clear DC cooldown.</color>");
  S().Championship->SetCooldown(0);
}

void OpenEventsHomePageCommand::Perform() {
  if (!S().Ui) return;
  // Without a home window or a carousel in it, the step ends and no page is switched.
  auto* home = S().Ui->FindWindow<HomeWindow>();
  auto* carousel = home ? home->GetGameObject().GetComponentInChildren<ScreensCarousel>(true) : nullptr;
  if (carousel != nullptr) carousel->SwitchToScreen(kEventsPageIndex);
}

// Leaderboard.

void TryEnableDCLeaderboardCommand::Perform() {
  if (S().Championship->IsCurrentlyRunningEventExists()) S().Leaderboard->Enable();
}

void DisableDCLeaderboardCommand::Perform() { S().Leaderboard->Disable(); }

void UpdateOfflineDCLeaderboardCommand::Perform() {
  Lock();
  // The sequence waits for the leaderboard's callback; locking first covers a callback that runs
  // within the call.
  S().Leaderboard->TryCalculateBotsOfflineProgress([this] { Unlock(); });
}

void TryUpdateDCLeaderboardBotsSettingsCommand::Perform() {
  LockedWithDate([this](UtcTime now) {
    const float cooldown = static_cast<float>(
        InGameEventTimer::ConvertHoursToSeconds(S().Configs->LeaderboardConfig.LeaderboardsUpdateData.LeaderboardUpdateCooldown));
    // The settings are renewed only during an event and after the full cooldown: with 8 h, 28799 s
    // is too early and 28800 s is enough.
    if (!S().Championship->IsCurrentlyRunningEventExists() ||
        SecondsFrom(S().LeaderboardSave->BotsSettingsUpdateDateTime(), now) < cooldown) {
      engine::Log::Info("Can't update DC leaderboard bots settings.");
      return;
    }
    S().Leaderboard->UpdateBotsSettings(now);
  });
}

void TryStartDCLeaderboardCooldownCommand::Perform() {
  LockedWithDate([this](UtcTime now) {
    const float cooldown = static_cast<float>(
        InGameEventTimer::ConvertHoursToSeconds(S().Configs->LeaderboardConfig.LeaderboardsUpdateData.LeaderboardUpdateCooldown));
    const float gone = SecondsFrom(S().LeaderboardSave->BotsSettingsUpdateDateTime(), now);
    // The reverse of the check in the settings step: the timer starts only while the cooldown is
    // unfinished, and for the rest of it. With 8 h configured and 3 h gone that is 18000 s.
    if (S().Championship->IsCurrentlyRunningEventExists() && gone < cooldown && !S().LeaderboardTimer->IsRunning()) {
      S().LeaderboardTimer->StartTimer(WholeSeconds(cooldown - gone));
    }
  });
}

void StopDCLeaderboardTimerCommand::Perform() {
  S().LeaderboardTimer->StopTimer();
  engine::Log::Info("<color=red>Stopped DC leaderboard cooldown.</color>");
}

// Reward.

void CalculatePlayerDCRewardCommand::Perform() {
  LockedWithDate([this](UtcTime now) { S().Rewards->CalculatePlayerReward(now); });
}

void ApplyPlayerDCRewardCommand::Perform() { S().Rewards->ApplyToPlayer(); }

// Windows. The ended window is offered until its reward is collected: its shown flag only keeps a second
// one from opening over it.

void TryOpenAtHomeScreenDCEventStartedWindowCommand::Perform() {
  DCServices& s = S();
  // The shown flag, which the loader resets at each start, limits this to one showing per event,
  // shared with the level-start step below. A player who has joined is not asked again.
  if (!s.Windows || !s.HasConsent() || !s.Championship->IsCurrentlyRunningEventExists() ||
      s.Championship->IsEventStartedWindowShowed() || s.Championship->IsPlayerRegistered() || !AtHomeOrStart(s)) {
    return;
  }
  s.Windows->CloseEventStartedWindow();
  s.Championship->SetIsEventStartedPopupShowed(true);
  s.Windows->OpenEventStartedWindow(false);
}

// A started window already open tells of the level's start itself when it closes.
void TryOpenAtLevelStartDCEventStartedWindowCommand::Perform() {
  DCServices& s = S();
  if (s.Windows && s.Windows->IsEventStartedWindowOpen()) return;
  // When no window is opened here, this step has to send the level's analytics signal itself.
  if (!s.Windows || !s.Championship->IsCurrentlyRunningEventExists() || s.Championship->IsEventStartedWindowShowed() ||
      s.Championship->IsPlayerRegistered()) {
    s.SignalBus->Fire<LevelStartedAnalyticsSignal>();
    return;
  }
  s.Championship->SetIsEventStartedPopupShowed(true);
  s.Windows->OpenEventStartedWindow(true);
}

void TryOpenDCEventEndedWindowCommand::Perform() {
  DCServices& s = S();
  const bool inPlace = s.StatusIsAny({GameState::LevelCompleting, GameState::LevelCompleted, GameState::Initial,
                                      GameState::AtHomeScreen});
  // A running event blocks this window, so a reward still pending is not offered here once the
  // next event has begun.
  if (!s.Windows || !s.HasConsent() || !s.Championship->IsPlayerRegistered() || !s.Championship->IsLastPassedEventExists() ||
      !s.Championship->PendingReward() || s.Championship->IsCurrentlyRunningEventExists() || !inPlace ||
      s.Windows->IsEventEndedWindowOpen()) {
    return;
  }
  s.Championship->SetIsEventEndedPopupShowed(true);
  s.Windows->OpenEventEndedWindow();
}

void TryCloseDCEventStartedWindowCommand::Perform() {
  if (S().Windows) S().Windows->CloseEventStartedWindow();
}

void TryCloseDCEventEndedWindowCommand::Perform() {
  if (S().Windows) S().Windows->CloseEventEndedWindow();
}

}  // namespace Game
