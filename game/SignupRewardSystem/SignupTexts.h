#pragma once

#include <string>

#include "framework/saves/SaveTime.h"

namespace Game::SignupTexts {

// The minutes from pressing sign-up to now, with their fraction, in the shortest form that reads back the
// same; "60+" from an hour on (also for a sign-up never pressed).
std::string TimeSpentOutOfGame(Corvath::Saves::UtcTime visited, Corvath::Saves::UtcTime now);

// The count-down: `format`'s {0}, {1} and {2} take days, hours and minutes while a whole day remains,
// otherwise hours, minutes and seconds, each of at least two digits. The seconds count to the nearest
// millisecond.
std::string Countdown(const std::string& format, double seconds);

// "{0}" of the format replaced by the text.
std::string Fill(std::string format, const std::string& value);

}  // namespace Game::SignupTexts
