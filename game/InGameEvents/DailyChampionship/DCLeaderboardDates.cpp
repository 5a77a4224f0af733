/*
 * Turns leaderboard dates into text for the save and back, with one fixed date standing for "not
 * set". The text is built and read by hand, so it does not depend on the device's locale date
 * settings. Fractions of a second are dropped, so a reloaded date can be slightly earlier than the
 * one saved.
 */
#include "game/InGameEvents/DailyChampionship/DCLeaderboardDates.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Game {
namespace {

constexpr int kHalfDayHours = 12;

}  // namespace

Corvath::Saves::UtcTime DCLeaderboardDates::Empty() {
  using namespace std::chrono;
  return Corvath::Saves::UtcTime(sys_days(year(1) / January / 1));
}

std::string DCLeaderboardDates::Format(Corvath::Saves::UtcTime date) {
  using namespace std::chrono;
  // Rounds down rather than toward zero, which keeps the time of day non-negative for dates before
  // 1970, the empty date among them.
  const auto day = floor<days>(date);
  const year_month_day ymd(day);
  const hh_mm_ss time(floor<seconds>(date - day));
  const int hours = static_cast<int>(time.hours().count());
  // Hours 0 and 12 both show as 12: 0:05:09 becomes 12:05:09 AM and 13:05:09 becomes 1:05:09 PM.
  const int shown = hours % kHalfDayHours == 0 ? kHalfDayHours : hours % kHalfDayHours;
  char text[48];
  std::snprintf(text, sizeof text, "%u/%u/%04d %d:%02d:%02d %s", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), shown,
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                hours < kHalfDayHours ? "AM" : "PM");
  return text;
}

Corvath::Saves::UtcTime DCLeaderboardDates::Parse(std::string_view text) {
  using namespace std::chrono;
  const std::string copy(text);
  unsigned month = 0;
  unsigned day = 0;
  int yearNumber = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  char half[3] = {};
  const int read = std::sscanf(copy.c_str(), "%u/%u/%d %d:%d:%d %2s", &month, &day, &yearNumber, &hour, &minute,
                               &second, half);
  const bool pm = std::string(half) == "PM";
  const bool am = std::string(half) == "AM";
  const year_month_day ymd{year(yearNumber), std::chrono::month(month), std::chrono::day(day)};
  // All seven fields must be read and in range; ymd.ok() also turns down days such as 2/30.
  if (read != 7 || (!pm && !am) || !ymd.ok() || hour < 1 || hour > kHalfDayHours || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    // Empty text gives the empty date without a warning.
    if (!copy.empty()) engine::Log::Warning("[DailyChampionship] The leaderboard date '" + copy + "' does not read.");
    return Empty();
  }
  // The remainder turns 12 into 0 before the PM half is added: 12 AM is 0, 12 PM is 12 and 1 PM is
  // 13.
  const int hours24 = hour % kHalfDayHours + (pm ? kHalfDayHours : 0);
  return Corvath::Saves::UtcTime(sys_days(ymd)) + duration_cast<milliseconds>(hours(hours24) + minutes(minute) +
                                                                             seconds(second));
}

}  // namespace Game
