#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"
#include "framework/saves/SaveTime.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// The championship's signals. The six timer signals are IDCTimerSignal.
struct IDCTimerSignal {};
struct DCCooldownStarted : IDCTimerSignal {};
struct DCCooldownEnded : IDCTimerSignal {};
struct DCEventTimerStarted : IDCTimerSignal {};
struct DCEventTimerEnded : IDCTimerSignal {};
struct DCEventStarted {};
// The running event was saved as passed at that (network) moment.
struct DCEventEnded {
  Corvath::Saves::UtcTime EventEndDateTime{};
};
// Turns the home carousel to the events page.
struct SwitchToEventsHomePage {};
// The ended window's collect button: grants the kept reward.
struct ClaimDCReward {};

enum class JoinDCEventResource : std::int32_t { EventStartScreen = 0, EventCard = 1 };
enum class ClosedWindowButtonType : std::int32_t { Join = 0, Later = 1 };

struct DCEventStartedWindowOpened {};
struct PlayerJoinedDCEvent {
  JoinDCEventResource Resource = JoinDCEventResource::EventStartScreen;
};
struct DCEventStartedWindowClosed {
  ClosedWindowButtonType ButtonType = ClosedWindowButtonType::Join;
};

struct DCLeaderboardCooldownStart : IDCTimerSignal {};
struct DCLeaderboardCooldownEnd : IDCTimerSignal {};
struct DCLeaderboardEnabled {};
// The bots were re-tuned at that (network) moment.
struct DCLeaderboardBotsSettingsUpdated {
  Corvath::Saves::UtcTime CurrDateTime{};
};
// The player's record changed.
struct DCLeaderboardUpdated {};
struct UpdatedBotsSettings {};
struct DCLeaderboardOpened {};
struct DCLeaderboardClosed {};

// TryOpenLevelStartEventWindow (a level is starting: the started window may open first) is the shell's.

}  // namespace Game

// Analytics reports both by name.
MORDANE_ENUM_NAMES(Game::JoinDCEventResource, {Game::JoinDCEventResource::EventStartScreen, "EventStartScreen"},
                   {Game::JoinDCEventResource::EventCard, "EventCard"});
MORDANE_ENUM_NAMES(Game::ClosedWindowButtonType, {Game::ClosedWindowButtonType::Join, "Join"},
                   {Game::ClosedWindowButtonType::Later, "Later"});
