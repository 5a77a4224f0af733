#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/saves/SaveTime.h"

namespace Game {

// The date-time texts of the time sources and of the custom mode. Every reader answers none for a text
// that is not exactly in its form or names no real date and time.
class TimeTexts {
 public:
  // An HTTP "date" header: "ddd, dd MMM yyyy HH:mm:ss 'GMT'", English names; the day name must fit the date.
  static std::optional<Corvath::Saves::UtcTime> ParseHttpDate(std::string_view text);
  // A daytime answer: the 17 characters "yy-MM-dd HH:mm:ss" from position 7; two-digit years 00-49 are
  // 20xx, 50-99 are 19xx.
  static std::optional<Corvath::Saves::UtcTime> ParseDaytimeAnswer(std::string_view answer);
  // A custom date and time: "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss]" or an ISO 8601 date-time.
  static std::optional<Corvath::Saves::UtcTime> ParseGeneral(std::string_view text);
  // The live events' dates, without zone: "MM/dd/yyyy HH:mm:ss" (18 December 2026 at midnight is
  // "12/18/2026 00:00:00"). Throws std::invalid_argument for a year outside 1 to 9999.
  static std::string FormatMonthDayYear(Corvath::Saves::UtcTime time);
  // Reads that form, and also one- or two-digit month, day and hour, a time without seconds, no time at
  // all (midnight), and a 12-hour time followed by " AM" or " PM" (the US English form).
  static std::optional<Corvath::Saves::UtcTime> ParseMonthDayYear(std::string_view text);
};

}  // namespace Game
