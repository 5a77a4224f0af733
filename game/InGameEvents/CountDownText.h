#pragma once

#include <string>

namespace Game {

// Which parts a count-down shows.
struct CountDownParts {
  bool showHours = true;
  bool showMinutes = true;
  bool showSeconds = true;
};

// The live events' count-down: whole hours (a day or more keeps counting them: 25 h reads 25:00:00),
// minutes and seconds of at least two digits, joined by ":", and "-:" before the seconds when the minutes
// are hidden (05-:09). The seconds are rounded to the millisecond first.
std::string CountDownText(double seconds, CountDownParts parts = {});

}  // namespace Game
