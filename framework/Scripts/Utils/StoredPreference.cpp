/*
 * Parses stored text into booleans and integers, trimming it first and reporting failure by
 * returning false, which FromText turns into an exception.
 */
#include "framework/Scripts/Utils/StoredPreference.h"

#include "engine/core/Text.h"
#include "framework/Scripts/Utils/StringExtensions.h"

namespace Corvath::Utils::detail {

bool ParseBool(std::string_view text, bool& out) {
  const std::string_view trimmed = engine::Trim(text);
  auto equalsIgnoringCase = [&](std::string_view word) { return StringExtensions::EqualsIgnoreCase(trimmed, word); };
  if (equalsIgnoringCase("true")) {
    out = true;
    return true;
  }
  if (equalsIgnoringCase("false")) {
    out = false;
    return true;
  }
  return false;
}

bool ParseInt(std::string_view text, int& out) {
  std::string_view trimmed = engine::Trim(text);
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
  // std::from_chars takes a minus but no plus, so one plus is dropped above and "++2" and "+-2"
  // are refused here.
  if (trimmed.empty() || trimmed.front() == '+' || (trimmed.front() == '-' && text.find('+') != std::string_view::npos)) {
    return false;
  }
  const char* end = trimmed.data() + trimmed.size();
  auto [ptr, error] = std::from_chars(trimmed.data(), end, out);
  // Without the end check "1.5" would pass as 1.
  return error == std::errc() && ptr == end;
}

}  // namespace Corvath::Utils::detail
