/*
 * Writes UTC times as month/day/year text and reads them back from that form, HTTP dates, daytime
 * answers and year-first texts. The readers first check the layout, then collect the numbers in
 * Fields, where an empty member means an unreadable part. DateTime checks ranges and calendar in
 * one place, so bad text gives no value instead of an exception.
 */
#include "game/Shared/GlobalDateTime/TimeTexts.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game {

namespace {

using Corvath::Saves::UtcTime;

// Starts with Sunday so that an index equals std::chrono's c_encoding, which ParseHttpDate
// compares it with.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads a run of exactly `length` digits at `position`.
std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t length) {
  // Checks the whole run first, so the loop cannot read past the end of the text.
  if (position + length > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = position; i < position + length; ++i) {
    // Signs and blanks are refused too, so a result is never negative; callers here ask for at
    // most four digits, which fit an int.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

template <std::size_t N>
std::optional<int> NameIndex(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Filled by position in the readers, so the order of the members matters.
struct Fields {
  std::optional<int> year, month, day, hour, minute, second;
};

std::optional<std::chrono::sys_days> Date(const Fields& fields) {
  if (!fields.year || !fields.month || !fields.day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*fields.year),
                                         std::chrono::month(static_cast<unsigned>(*fields.month)),
                                         std::chrono::day(static_cast<unsigned>(*fields.day))};
  // Has to come before the conversion, which would carry 30 February 2026 over to 2 March.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date);
}

std::optional<UtcTime> DateTime(const Fields& fields) {
  const auto date = Date(fields);
  // Upper limits are enough, as Digits gives no negative numbers. A leap second written as 60 is
  // refused.
  if (!date || !fields.hour || !fields.minute || !fields.second || *fields.hour > 23 || *fields.minute > 59 ||
      *fields.second > 59) {
    return std::nullopt;
  }
  return UtcTime(*date) + std::chrono::hours(*fields.hour) + std::chrono::minutes(*fields.minute) +
         std::chrono::seconds(*fields.second);
}

bool Separators(std::string_view text, std::initializer_list<std::pair<std::size_t, char>> expected) {
  for (const auto& [position, character] : expected) {
    // The position is checked before the character is read, so callers may pass texts of any
    // length.
    if (position >= text.size() || text[position] != character) return false;
  }
  return true;
}

// Splits at every separator; none for an empty part.
std::optional<std::vector<std::string_view>> SplitParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    // Also catches a separator at the end: after "10:" the rest is empty, and the result is none.
    if (part.empty()) return std::nullopt;
    parts.push_back(part);
    if (at == std::string_view::npos) return parts;
    text = text.substr(at + 1);
  }
}

// One or two digits (`maxLength` 4 for a year: one to four).
std::optional<int> ShortNumber(std::string_view part, std::size_t maxLength = 2) {
  if (part.empty() || part.size() > maxLength) return std::nullopt;
  return Digits(part, 0, part.size());
}

// "H:mm[:ss]" with an optional " AM"/" PM" after it, as hours, minutes, seconds in 24-hour form.
bool ReadClock(std::string_view text, Fields& fields) {
  std::optional<bool> afternoon;
  // In "3:05 PM" the third character from the end is the blank before the marker. The marker is
  // cut off, so only "3:05" is split.
  if (text.size() > 3 && text[text.size() - 3] == ' ') {
    const std::string_view marker = text.substr(text.size() - 2);
    if (marker != "AM" && marker != "PM") return false;
    afternoon = marker == "PM";
    text = text.substr(0, text.size() - 3);
  }
  const auto parts = SplitParts(text, ':');
  // The hour may have one digit, but minutes and seconds need two: "3:05" passes and "3:5" does
  // not.
  if (!parts || parts->size() < 2 || parts->size() > 3 || (*parts)[1].size() != 2) return false;
  if (parts->size() == 3 && (*parts)[2].size() != 2) return false;
  fields.hour = ShortNumber((*parts)[0]);
  fields.minute = ShortNumber((*parts)[1]);
  fields.second = parts->size() == 3 ? ShortNumber((*parts)[2]) : 0;
  if (afternoon && fields.hour) {
    if (*fields.hour < 1 || *fields.hour > 12) return false;
    // The remainder turns 12 into 0 before the afternoon's 12 hours are added: 12 AM gives 0, 12
    // PM gives 12 and 3 PM gives 15.
    fields.hour = *fields.hour % 12 + (*afternoon ? 12 : 0);
  }
  return true;
}

}  // namespace

std::string TimeTexts::FormatMonthDayYear(UtcTime time) {
  // Rounds down, not towards zero, so times before 1970 also fall on the right day with a time of
  // day that is not negative.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
  const int year = static_cast<int>(date.year());
  // Keeps the year within the four digits that ParseMonthDayYear accepts.
  if (year < 1 || year > 9999) throw std::invalid_argument("an event date must lie in the years 1 to 9999");
  char text[64];  // room for any value GCC can prove each field may take
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), year, static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<UtcTime> TimeTexts::ParseMonthDayYear(std::string_view text) {
  // Cuts at the first blank only, so an AM or PM marker stays with the clock. Without a blank the
  // whole text is the date and the time stays midnight.
  const auto blank = text.find(' ');
  const auto date = SplitParts(text.substr(0, blank), '/');
  if (!date || date->size() != 3) return std::nullopt;
  // Reorders month/day/year for Fields: "1/5/2027 3:05 PM" becomes 5 January 2027, 15:05:00.
  Fields fields{ShortNumber((*date)[2], 4), ShortNumber((*date)[0]), ShortNumber((*date)[1]), 0, 0, 0};
  if (fields.year && *fields.year < 1) return std::nullopt;
  if (blank != std::string_view::npos && !ReadClock(text.substr(blank + 1), fields)) return std::nullopt;
  return DateTime(fields);
}

std::optional<UtcTime> TimeTexts::ParseHttpDate(std::string_view text) {
  // "Sat, 26 Dec 2026 15:39:29 GMT"
  if (text.size() != 29 || !Separators(text, {{3, ','}, {4, ' '}, {7, ' '}, {11, ' '}, {16, ' '}, {19, ':'},
                                              {22, ':'}, {25, ' '}}) ||
      text.substr(26) != "GMT") {
    return std::nullopt;
  }
  const auto weekday = NameIndex(DayNames, text.substr(0, 3));
  const auto month = NameIndex(MonthNames, text.substr(8, 3));
  if (!weekday || !month) return std::nullopt;
  const Fields fields{Digits(text, 12, 4), *month + 1, Digits(text, 5, 2), Digits(text, 17, 2), Digits(text, 20, 2),
                      Digits(text, 23, 2)};
  const auto time = DateTime(fields);
  if (!time) return std::nullopt;
  const std::chrono::weekday actual{std::chrono::floor<std::chrono::days>(*time)};
  // The weekday has to fit the date: 26 December 2026 is a Saturday (6), so "Fri" (5) makes the
  // whole text unreadable.
  if (actual.c_encoding() != static_cast<unsigned>(*weekday)) return std::nullopt;
  return time;
}

std::optional<UtcTime> TimeTexts::ParseDaytimeAnswer(std::string_view answer) {
  // Seven characters are skipped and 17 are read, the length of "26-12-26 15:39:29"; the check
  // also keeps substr within the answer.
  if (answer.size() < 7 + 17) return std::nullopt;
  const std::string_view text = answer.substr(7, 17);
  if (!Separators(text, {{2, '-'}, {5, '-'}, {8, ' '}, {11, ':'}, {14, ':'}})) return std::nullopt;
  const auto shortYear = Digits(text, 0, 2);
  if (!shortYear) return std::nullopt;
  // 00 to 49 become 2000 to 2049, and 50 to 99 become 1950 to 1999.
  const int year = *shortYear < 50 ? 2000 + *shortYear : 1900 + *shortYear;
  return DateTime({year, Digits(text, 3, 2), Digits(text, 6, 2), Digits(text, 9, 2), Digits(text, 12, 2),
                   Digits(text, 15, 2)});
}

std::optional<UtcTime> TimeTexts::ParseGeneral(std::string_view text) {
  if (!Separators(text, {{4, '-'}, {7, '-'}})) return std::nullopt;
  Fields fields{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), 0, 0, 0};
  // Ten characters are a date alone, which keeps the midnight set above.
  if (text.size() == 10) return DateTime(fields);
  if (text.size() > 10 && text[10] == 'T') {
    try {
      // ParseUtcTime reports bad text by throwing, which is turned into no value here like any
      // other unreadable text.
      return Corvath::Saves::ParseUtcTime(text);
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  }
  // 16 characters end with the minutes and leave the seconds at 0, 19 include them; other lengths,
  // such as that of "2027-01-01 10", are refused.
  if ((text.size() != 16 && text.size() != 19) || !Separators(text, {{10, ' '}, {13, ':'}})) return std::nullopt;
  fields.hour = Digits(text, 11, 2);
  fields.minute = Digits(text, 14, 2);
  if (text.size() == 19) fields.second = Separators(text, {{16, ':'}}) ? Digits(text, 17, 2) : std::nullopt;
  return DateTime(fields);
}

}  // namespace Game
