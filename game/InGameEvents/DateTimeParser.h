#pragma once

#include <string>
#include <string_view>

#include "framework/saves/SaveTime.h"

namespace Game {

// The text form of the live events' start and end moments: "MM/dd/yyyy HH:mm:ss", no zone. The empty text
// stands for `DefaultDateTime`, 01/01/0001 00:00:00.
class DateTimeParser {
 public:
  static Corvath::Saves::UtcTime DefaultDateTime();
  static std::string ParseToString(Corvath::Saves::UtcTime dateTime);
  // Throws std::invalid_argument for a text that is no event date.
  static Corvath::Saves::UtcTime ParseFromString(std::string_view text);
};

}  // namespace Game
