/*
 * Turns event moments into text and back through TimeTexts, and makes an unreadable text an
 * exception.
 */
#include "game/InGameEvents/DateTimeParser.h"

#include <chrono>
#include <stdexcept>

#include "game/Shared/GlobalDateTime/TimeTexts.h"

namespace Game {

Corvath::Saves::UtcTime DateTimeParser::DefaultDateTime() {
  using namespace std::chrono;
  return Corvath::Saves::UtcTime(sys_days(year(1) / January / 1));
}

std::string DateTimeParser::ParseToString(Corvath::Saves::UtcTime dateTime) {
  return TimeTexts::FormatMonthDayYear(dateTime);
}

// An empty text gets no special treatment here; ReadEventDate in the save model answers it before
// calling.
Corvath::Saves::UtcTime DateTimeParser::ParseFromString(std::string_view text) {
  if (const auto time = TimeTexts::ParseMonthDayYear(text)) return *time;
  throw std::invalid_argument("'" + std::string(text) + "' is no event date");
}

}  // namespace Game
