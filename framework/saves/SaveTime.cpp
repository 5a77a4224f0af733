/*
 * Converts date-times and time spans between their values and the text kept in saves. The parsers
 * walk the text with small readers that share a position, each consuming its part or returning
 * false, and whatever fails ends in Invalid, which throws std::invalid_argument. Date-times are
 * kept to the years 0000 to 9999 in both directions, and they are written in UTC with
 * milliseconds, while spans keep ticks of 100 ns.
 */
#include "framework/saves/SaveTime.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace Corvath::Saves {
namespace {

using namespace std::chrono;

// The text comes from a save: it is not repeated in the message.
[[noreturn]] void Invalid(std::string_view what, std::string_view /*text*/) {
  throw std::invalid_argument("text that is not a valid " + std::string(what));
}

// Reads exactly `digits` decimal digits at `position`, moving past them.
bool ReadDigits(std::string_view text, std::size_t& position, std::size_t digits, int& value) {
  if (position + digits > text.size()) return false;
  const char* begin = text.data() + position;
  // Each character is checked first because from_chars alone would accept a minus sign or stop
  // early at a non-digit. On failure neither position nor value has changed.
  for (std::size_t i = 0; i < digits; ++i) {
    if (begin[i] < '0' || begin[i] > '9') return false;
  }
  std::from_chars(begin, begin + digits, value);
  position += digits;
  return true;
}

bool Expect(std::string_view text, std::size_t& position, char expected) {
  if (position >= text.size() || text[position] != expected) return false;
  ++position;
  return true;
}

// Up to seven digits after a '.', as ticks of 100 ns.
bool ReadFraction(std::string_view text, std::size_t& position, std::int64_t& ticks) {
  ticks = 0;
  // A missing fraction is fine and means zero ticks; a '.' with no digit after it is refused by
  // the count at the end.
  if (position >= text.size() || text[position] != '.') return true;
  ++position;
  std::size_t count = 0;
  while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
    if (++count > 7) return false;
    ticks = ticks * 10 + (text[position++] - '0');
  }
  // Scales to seven digits whatever the length: ".5" gives 5, then six more zeros make 5000000
  // ticks, half a second.
  for (std::size_t i = count; i < 7; ++i) ticks *= 10;
  return count > 0;
}

// Must finish the text, so anything after 'Z' or the minutes is refused. Text that ends without an
// offset is taken as UTC. "+05:30" gives 330 minutes and "-05:30" gives -330.
bool ReadOffset(std::string_view text, std::size_t& position, minutes& offset) {
  offset = minutes(0);
  if (position == text.size()) return true;
  if (text[position] == 'Z') return ++position == text.size();
  if (text[position] != '+' && text[position] != '-') return false;
  const int sign = text[position++] == '-' ? -1 : 1;
  int hours = 0;
  int mins = 0;
  if (!ReadDigits(text, position, 2, hours) || !Expect(text, position, ':') ||
      !ReadDigits(text, position, 2, mins) || position != text.size()) {
    return false;
  }
  offset = minutes(sign * (hours * 60 + mins));
  return true;
}

// The years the four-digit text form can hold; outside them the calendar arithmetic would overflow too.
constexpr UtcTime EarliestTime = sys_days(year(0) / January / 1);
// The last millisecond of 9999, so the bound is inclusive: 9999-12-31T23:59:59.999Z can still be
// written.
constexpr UtcTime LatestTime = sys_days(year(9999) / December / 31) + days(1) - milliseconds(1);

// More whole days than a span of 64-bit ticks can hold with its hours added.
constexpr std::int64_t MaxSpanDays = duration_cast<days>(TimeSpan::max()).count();

}  // namespace

bool IsSaveableUtcTime(UtcTime time) { return time >= EarliestTime && time <= LatestTime; }

std::string FormatUtcTime(UtcTime time) {
  if (!IsSaveableUtcTime(time)) throw std::invalid_argument("a date-time outside the years 0000 to 9999");
  // floor, not a truncating cast: a time before 1970 has a negative count, and rounding towards
  // zero would pick the following day and leave a negative clock time.
  const auto day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  // Room for the widest value of every field, so that no build can see a truncation (the text is 24 long).
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

// True only for the exact form FormatUtcTime writes. Other readable forms, such as one with an
// offset or without a fraction, are not canonical. The fixed places follow from the layout: 19
// characters of date and time, '.', three digits, then 'Z' at index 23.
bool IsCanonicalUtcTime(std::string_view text) {
  if (text.size() != 24 || text[23] != 'Z' || text[19] != '.') return false;
  try {
    return FormatUtcTime(ParseUtcTime(text)) == text;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

UtcTime ParseUtcTime(std::string_view text) {
  std::size_t position = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::int64_t ticks = 0;
  minutes offset{};
  const bool read = ReadDigits(text, position, 4, y) && Expect(text, position, '-') &&
                    ReadDigits(text, position, 2, mo) && Expect(text, position, '-') &&
                    ReadDigits(text, position, 2, d) && Expect(text, position, 'T') &&
                    ReadDigits(text, position, 2, h) && Expect(text, position, ':') &&
                    ReadDigits(text, position, 2, mi) && Expect(text, position, ':') &&
                    ReadDigits(text, position, 2, s) && ReadFraction(text, position, ticks) &&
                    ReadOffset(text, position, offset);
  // Built even if reading stopped early, with zeros for the parts not reached; nothing uses it
  // before the check below. date.ok() refuses days the calendar lacks, such as 2023-02-29.
  const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  if (!read || !date.ok() || h > 23 || mi > 59 || s > 59) Invalid("date-time", text);
  // Digits finer than a millisecond are cut off, not rounded: ".1239999" becomes 123 ms.
  const auto local = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + duration_cast<milliseconds>(TimeSpan(ticks));
  // The text gives local time, so the offset is subtracted: 12:30+05:30 is 07:00 UTC. This can
  // push a time at the edge of the calendar out of range, hence the second check.
  const UtcTime time = local - offset;
  if (!IsSaveableUtcTime(time)) Invalid("date-time", text);
  return time;
}

// Writes [-][days.]hh:mm:ss[.fffffff], leaving out the days and the fraction when they are zero.
// 90061 seconds become 1 day and 01:01:01, so "1.01:01:01".
std::string FormatTimeSpan(TimeSpan span) {
  const bool negative = span < TimeSpan::zero();
  const std::int64_t total = negative ? -span.count() : span.count();
  const std::int64_t perSecond = TimeSpan::period::den;
  const std::int64_t fraction = total % perSecond;
  const std::int64_t allSeconds = total / perSecond;
  const std::int64_t wholeDays = allSeconds / 86400;
  char text[64];
  int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
  if (wholeDays > 0) length += std::snprintf(text + length, sizeof text - length, "%lld.", static_cast<long long>(wholeDays));
  length += std::snprintf(text + length, sizeof text - length, "%02lld:%02lld:%02lld",
                          static_cast<long long>(allSeconds / 3600 % 24), static_cast<long long>(allSeconds / 60 % 60),
                          static_cast<long long>(allSeconds % 60));
  // Padded to seven digits because the place carries the value: 5000 ticks are ".0005000", and
  // without the zeros they would read back as half a second.
  if (fraction > 0) std::snprintf(text + length, sizeof text - length, ".%07lld", static_cast<long long>(fraction));
  return text;
}

TimeSpan ParseTimeSpan(std::string_view text) {
  std::size_t position = 0;
  const bool negative = Expect(text, position, '-');
  std::int64_t wholeDays = 0;
  const std::size_t dot = text.find('.', position);
  const std::size_t colon = text.find(':', position);
  // A '.' can end the days or start the fraction, and only one before the first ':' ends the days:
  // "1.01:01:01" has a day, "01:01:01.5" has none.
  if (dot != std::string_view::npos && dot < colon) {
    const auto [end, error] = std::from_chars(text.data() + position, text.data() + dot, wholeDays);
    // from_chars reads a minus sign, so the test below zero refuses "--1.00:00:00". The end must
    // meet the dot, which refuses "1x.00:00:00". The upper limit keeps the sum below from
    // overflowing, since up to a day of hours, minutes and seconds is still added.
    if (error != std::errc() || end != text.data() + dot || wholeDays < 0 || wholeDays >= MaxSpanDays) {
      Invalid("time span", text);
    }
    position = dot + 1;
  }
  int h = 0, m = 0, s = 0;
  std::int64_t ticks = 0;
  if (!ReadDigits(text, position, 2, h) || !Expect(text, position, ':') || !ReadDigits(text, position, 2, m) ||
      !Expect(text, position, ':') || !ReadDigits(text, position, 2, s) || !ReadFraction(text, position, ticks) ||
      position != text.size() || h > 23 || m > 59 || s > 59) {
    Invalid("time span", text);
  }
  const TimeSpan span = days(wholeDays) + hours(h) + minutes(m) + seconds(s) + TimeSpan(ticks);
  // The sign covers the whole span, not only the days: "-1.12:00:00" is minus 36 hours.
  return negative ? -span : span;
}

}  // namespace Corvath::Saves
