/*
 * Turns a number of seconds into the count-down text by rounding once to milliseconds and then
 * cutting each shown part out of the same whole-second value.
 */
#include "game/InGameEvents/CountDownText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Game {
namespace {

std::string TwoDigits(std::int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

}  // namespace

std::string CountDownText(double seconds, CountDownParts parts) {
  const auto milliseconds = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
  // The division drops the milliseconds left over: 59.9996 s rounds to 60000 ms and reads
  // 00:01:00, while 59.9 s reads 00:00:59.
  const std::int64_t wholeSeconds = milliseconds / 1000;
  std::string text;
  if (parts.showHours) text += TwoDigits(wholeSeconds / 3600);
  if (parts.showMinutes) text += (parts.showHours ? ":" : "") + TwoDigits(wholeSeconds / 60 % 60);
  if (parts.showSeconds) text += (parts.showMinutes ? ":" : "-:") + TwoDigits(wholeSeconds % 60);
  return text;
}

}  // namespace Game
