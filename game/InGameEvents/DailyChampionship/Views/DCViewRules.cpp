/*
 * Turns the facts about a card into what it shows, touching no view itself; both updates share the
 * join rules but differ on countdowns and ended events.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCViewRules.h"

namespace Game {

namespace {

bool DCCardComingSoonWhileAnotherRuns(const DCCardFacts& facts) { return !facts.started && facts.anyEventRunning; }

}  // namespace

DCCardState DCCardRefreshState(const DCCardFacts& facts) {
  // While another event runs the countdown needs a joined player; with none running it shows
  // regardless.
  return {.eventCountDown = facts.Joined() || !facts.anyEventRunning,
          .comingSoon = !facts.hasRecord || DCCardComingSoonWhileAnotherRuns(facts),
          .joinButton = facts.JoinOffered(),
          .playerPlace = facts.Joined(),
          .cooldownCountDown = std::nullopt,
          .mainButtonEnabled = std::nullopt};
}

DCCardState DCCardDataState(const DCCardFacts& facts) {
  const bool running = facts.started && !facts.ended;
  return {.eventCountDown = running,
          .comingSoon = !facts.hasRecord || facts.ended || DCCardComingSoonWhileAnotherRuns(facts),
          .joinButton = facts.JoinOffered(),
          .playerPlace = facts.Joined(),
          .cooldownCountDown = facts.hasRecord && !facts.started,
          .mainButtonEnabled = running};
}

int DCEndedWindowPlace(std::optional<int> playerPlace) { return playerPlace.value_or(DCPlaceWithoutRecord); }

}  // namespace Game
