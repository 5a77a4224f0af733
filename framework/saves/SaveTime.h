#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

namespace Corvath::Saves {

// A UTC date-time as save files hold it (BSON date-times have millisecond precision).
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
// A time span in ticks of 100 ns, the precision of its text form.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// True for the date-times a save can hold: the years 0000 to 9999 of the text form.
bool IsSaveableUtcTime(UtcTime time);
// The one text form a date-time takes in a save document: "2024-05-01T12:30:00.250Z". Throws
// std::invalid_argument for a time IsSaveableUtcTime refuses.
std::string FormatUtcTime(UtcTime time);
// True when the text is exactly in that form (so it can travel as a BSON date-time and come back unchanged).
bool IsCanonicalUtcTime(std::string_view text);
// Reads an ISO 8601 date-time: "YYYY-MM-DDThh:mm:ss", optional fraction (up to 7 digits, cut to
// milliseconds), then "Z", "+hh:mm", "-hh:mm" or nothing (taken as UTC). Throws std::invalid_argument, also
// when the offset moves the time out of the saveable years.
UtcTime ParseUtcTime(std::string_view text);

// "[-][d.]hh:mm:ss[.fffffff]": days and fraction only when present.
std::string FormatTimeSpan(TimeSpan span);
// Reads that form (1 to 7 fraction digits). Throws std::invalid_argument.
TimeSpan ParseTimeSpan(std::string_view text);

// Now in UTC; saves ask a clock so that tests can set the time.
class IUtcClock {
 public:
  virtual ~IUtcClock() = default;
  virtual UtcTime UtcNow() const = 0;
};

class SystemUtcClock final : public IUtcClock {
 public:
  UtcTime UtcNow() const override {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }
};

}  // namespace Corvath::Saves
