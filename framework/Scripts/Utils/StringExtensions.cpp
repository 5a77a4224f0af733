/*
 * Converts camel-case names into other spellings and formats durations as short text, working on
 * ASCII letters and whole seconds.
 */
#include "framework/Scripts/Utils/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

#include "engine/core/Text.h"

namespace Corvath::Utils {

namespace {

std::string TwoParts(long long major, const char* majorUnit, long long minor, const char* minorUnit) {
  char text[64];
  std::snprintf(text, sizeof text, "%lld%s %02lld%s", major, majorUnit, minor, minorUnit);
  return text;
}

}  // namespace

bool StringExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return engine::EqualsIgnoringCase(a, b);
}

std::string StringExtensions::CamelCaseToUnderscoredUpper(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The index test avoids a leading underscore. Each later capital gets its own, so "showGDPR"
    // becomes "SHOW_G_D_P_R".
    if (i > 0 && c >= 'A' && c <= 'Z') result += '_';
    // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
    result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

std::string StringExtensions::CamelCaseToReadable(std::string_view text) {
  static const std::regex beforeWord("([^a-z])([^a-z][a-z])");
  static const std::regex afterLower("([a-z])([^a-z])");
  // The first pass parts an acronym from the word after it, turning "ShowGDPRWindow" into
  // "ShowGDPR Window"; the second splits after a lower-case letter and gives "Show GDPR Window".
  const std::string spaced = std::regex_replace(std::string(text), beforeWord, "$1 $2");
  return std::regex_replace(spaced, afterLower, "$1 $2");
}

std::string StringExtensions::TimeString(std::chrono::duration<double> span) {
  // Whole units (truncated): rounding the larger unit would show 1 day 20 hours as "2d 20h".
  const auto seconds = static_cast<long long>(span.count());
  // The remainder drops what the larger unit already shows: 158400 seconds are 1 day and 44 hours
  // in total, and 44 % 24 leaves 20.
  if (seconds >= 86400) return TwoParts(seconds / 86400, "d", seconds / 3600 % 24, "h");
  if (seconds >= 3600) return TwoParts(seconds / 3600, "h", seconds / 60 % 60, "m");
  if (seconds >= 60) return TwoParts(seconds / 60, "m", seconds % 60, "s");
  char text[32];
  std::snprintf(text, sizeof text, "%02llds", seconds);
  return text;
}

}  // namespace Corvath::Utils
