#pragma once

#include "framework/saves/SaveTime.h"

namespace Game {

// The network date and time became known; it carries the current one.
struct GlobalDateTimeUpdated {
  Corvath::Saves::UtcTime CurrentDateTime{};
};

}  // namespace Game
