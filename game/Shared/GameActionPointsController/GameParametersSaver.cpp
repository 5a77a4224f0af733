/*
 * Converts UTC times to and from the fixed text form kept in the save, and stamps a new record
 * with the current time. The format does not depend on the locale or time zone of the device.
 */
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"

#include <chrono>
#include <cstdio>

namespace Game {

std::string FormatInvariantDateTime(Corvath::Saves::UtcTime time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  // Fractions of a second are dropped, so a time read back can be up to a second earlier than the
  // one written.
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<Corvath::Saves::UtcTime> ParseInvariantDateTime(const std::string& text) {
  unsigned month = 0;
  unsigned day = 0;
  int year = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  char rest = 0;
  // The last %c catches trailing text: it would make the count 7, and a field that is missing or
  // malformed leaves it below 6.
  if (std::sscanf(text.c_str(), "%u/%u/%d %d:%d:%d%c", &month, &day, &year, &hours, &minutes, &seconds, &rest) != 6) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  // The scan checks only the shape; 02/30/2025 passes it and is turned away here.
  if (!date.ok() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    return std::nullopt;
  }
  return std::chrono::sys_days{date} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
         std::chrono::seconds{seconds};
}

GameParametersSave GameParametersSaver::PrepareInitialSave() {
  GameParametersSave save;
  save.InstallDateTime = FormatInvariantDateTime(clock_->UtcNow());
  return save;
}

}  // namespace Game
