#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Corvath::Utils {

struct StringExtensions {
  // "levelStarted" -> "LEVEL_STARTED".
  static std::string CamelCaseToUnderscoredUpper(std::string_view text);
  // "LevelStartedOK" -> "Level Started OK"; letters are ASCII.
  static std::string CamelCaseToReadable(std::string_view text);
  // "2d 05h", "3h 07m", "4m 09s", "05s": the two largest units, whole parts.
  static std::string TimeString(std::chrono::duration<double> span);
  // ASCII letters compared without their case.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace Corvath::Utils
