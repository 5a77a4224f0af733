/*
 * Turns typed text into an int through ParseInt and reports failure as an empty optional; the
 * second reader adds a lower bound to the first one's result.
 */
#include "framework/debugpanel/DebugIntegerInput.h"

#include <algorithm>

#include "framework/Scripts/Utils/StoredPreference.h"

namespace Corvath::DebugPanel {

std::optional<int> ReadTypedInteger(std::string_view text) {
  int value = 0;
  if (!Utils::detail::ParseInt(text, value)) return std::nullopt;
  return value;
}

std::optional<int> ReadTypedIntegerAtLeast(std::string_view text, int minimum) {
  const std::optional<int> typed = ReadTypedInteger(text);
  if (!typed) return std::nullopt;
  return std::max(*typed, minimum);
}

}  // namespace Corvath::DebugPanel
