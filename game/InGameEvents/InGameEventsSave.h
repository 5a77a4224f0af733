#pragma once

#include <string>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game {

// The live events' records as one JSON text: an array of {"EventId", "InGameEventType" (by name),
// "StartDateTime", "EndDateTime", "IsPlayerInformed"}.
struct InGameEventsSave : Corvath::Saves::ISaveComponent {
  std::string InGameEvents;
};

CORVATH_SAVE_FIELDS(InGameEventsSave, InGameEvents)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::InGameEventsSave, "InGameEventsSave");
