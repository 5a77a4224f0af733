/*
 * Builds the short texts of the sign-up offer: the time spent away, the count-down and simple
 * one-value labels. Countdown and Fill share ReplacePlace, which puts a value in for each
 * occurrence of a place.
 */
#include "game/SignupRewardSystem/SignupTexts.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Game::SignupTexts {
namespace {

std::string TwoDigits(std::int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

void ReplacePlace(std::string& text, const std::string& place, const std::string& value) {
  // The search goes on behind the inserted value, so a value that itself contains the place is not
  // replaced again and the loop ends.
  for (auto at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size())) {
    text.replace(at, place.size(), value);
  }
}

}  // namespace

std::string TimeSpentOutOfGame(Corvath::Saves::UtcTime visited, Corvath::Saves::UtcTime now) {
  const double minutes = std::chrono::duration<double, std::ratio<60>>(now - visited).count();
  if (minutes >= 60) return "60+";
  char text[32];
  // Writes no terminating zero, so the string is cut at written.ptr. Ninety seconds give "1.5".
  const auto written = std::to_chars(text, text + sizeof text, minutes);
  return std::string(text, written.ptr);
}

std::string Countdown(const std::string& format, double seconds) {
  // Rounds to milliseconds, then drops the fraction: 59.9996 becomes 60 and 59.9994 becomes 59.
  const auto total = static_cast<std::int64_t>(std::llround(seconds * 1000)) / 1000;
  const std::int64_t days = total / 86'400;
  // 108000 seconds are 1 day and 30 % 24 = 6 hours, shown as "01:06:00".
  const std::int64_t hours = total / 3'600 % 24;
  const std::int64_t minutes = total / 60 % 60;
  std::string text = format;
  if (days >= 1) {
    ReplacePlace(text, "{0}", TwoDigits(days));
    ReplacePlace(text, "{1}", TwoDigits(hours));
    ReplacePlace(text, "{2}", TwoDigits(minutes));
  } else {
    ReplacePlace(text, "{0}", TwoDigits(hours));
    ReplacePlace(text, "{1}", TwoDigits(minutes));
    ReplacePlace(text, "{2}", TwoDigits(total % 60));
  }
  return text;
}

std::string Fill(std::string format, const std::string& value) {
  ReplacePlace(format, "{0}", value);
  return format;
}

}  // namespace Game::SignupTexts
