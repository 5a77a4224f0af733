#pragma once

#include <optional>

#include "framework/saves/SaveTime.h"

namespace Game {

// The network date and time, for features that must not follow the device clock.
class IGlobalDateTimeProvider {
 public:
  virtual ~IGlobalDateTimeProvider() = default;
  // None until the network time is known (asking may start fetching it; GlobalDateTimeUpdated tells when).
  virtual std::optional<Corvath::Saves::UtcTime> TryGetCurrentGlobalDateTime() = 0;
};

}  // namespace Game
