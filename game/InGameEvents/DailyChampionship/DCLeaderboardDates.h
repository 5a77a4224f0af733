#pragma once

#include <string>
#include <string_view>

#include "framework/saves/SaveTime.h"

namespace Game {

// The leaderboard record's dates: the en-US general date-time, "M/d/yyyy h:mm:ss AM" (12-hour clock). The
// empty date, 1/1/0001 12:00:00 AM, means not set.
class DCLeaderboardDates {
 public:
  static Corvath::Saves::UtcTime Empty();
  static bool IsEmpty(Corvath::Saves::UtcTime date) { return date == Empty(); }
  static std::string Format(Corvath::Saves::UtcTime date);
  // The empty date for a text that does not read (logged).
  static Corvath::Saves::UtcTime Parse(std::string_view text);
};

}  // namespace Game
