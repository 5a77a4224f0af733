#pragma once

#include <concepts>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Corvath::Saves {

// A saved number has the range its meaning has (a level number from 1, an amount from 0): a service taking
// its record brings each number into that range, and one that lay outside is logged with its record and
// field, e.g. `The saved LevelSave.SortLevel -4 is outside [1, 2147483647]; 1 is used`. A floating number
// that is not a number at all takes the lower end.
template <class T>
  requires std::integral<T> || std::floating_point<T>
T ClampSaved(T value, T lowest, T highest, std::string_view record, std::string_view field) {
  T clamped = value;
  if (!(value >= lowest)) {  // NaN too
    clamped = lowest;
  } else if (value > highest) {
    clamped = highest;
  } else {
    return value;
  }
  std::ostringstream message;
  message << "The saved " << record << '.' << field << ' ' << value << " is outside [" << lowest << ", " << highest
          << "]; " << clamped << " is used";
  engine::Log::Warning(message.str());
  return clamped;
}

// From `lowest` to the type's largest value.
template <class T>
  requires std::integral<T> || std::floating_point<T>
T SavedAtLeast(T value, T lowest, std::string_view record, std::string_view field) {
  return ClampSaved(value, lowest, std::numeric_limits<T>::max(), record, field);
}

}  // namespace Corvath::Saves
