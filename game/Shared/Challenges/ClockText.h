#pragma once

#include <string>

namespace Game {

// A count-down's time as the clocks show it: "mm:ss", the minutes and whole seconds parts of the span (an
// hour or more wraps the minutes). A negative time shows its magnitude; a time that is not finite, zero.
struct ClockText {
  static std::string MinutesSeconds(double seconds);
};

}  // namespace Game
