#pragma once

#include <optional>
#include <string>

#include "framework/saves/SaveTime.h"
#include "game/InGameEvents/InGameEventTypes.h"

namespace Game {

// One live event: which configuration it plays and when it started and ended (event date texts; none or
// empty while not set). Records are shared objects: their owners change them in place.
struct InGameEventSaveModel {
  std::optional<std::string> EventId;
  Game::InGameEventType InGameEventType = Game::InGameEventType::DailyChampionshipEvent;
  std::optional<std::string> StartDateTime;
  std::optional<std::string> EndDateTime;
  bool IsPlayerInformed = false;

  // The stored text read as a moment; none or empty gives the default moment. Throws for a text that is
  // no event date.
  Corvath::Saves::UtcTime GetStartDateTime() const;
  Corvath::Saves::UtcTime GetEndDateTime() const;
  void SaveStartDateTime(Corvath::Saves::UtcTime dateTime);
  void SaveEndDateTime(Corvath::Saves::UtcTime dateTime);
  // Started: the start reads as a moment other than the default one; ended: started, and so does the end.
  bool IsStarted() const;
  bool IsEnded() const;
  const std::string& Id() const;
};

}  // namespace Game
