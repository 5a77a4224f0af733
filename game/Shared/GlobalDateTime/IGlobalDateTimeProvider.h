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
  // The network time when it is already known, none otherwise; unlike TryGetCurrentGlobalDateTime it never
  // starts the connection check (which may open the offline window), so readers that must leave the game as
  // it is, such as analytics, use it.
  virtual std::optional<Corvath::Saves::UtcTime> KnownGlobalDateTime() const = 0;
};

}  // namespace Game
