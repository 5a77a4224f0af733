#pragma once

#include <optional>
#include <string_view>

namespace Corvath::DebugPanel {

// The whole number typed into a debug input field: an optional sign and decimal digits, surrounding blanks
// allowed. None when the text is anything else or lies outside the 32-bit range, so the caller keeps (and
// shows again) its last value.
std::optional<int> ReadTypedInteger(std::string_view text);

// The typed number raised to `minimum` when it is below it; none as above.
std::optional<int> ReadTypedIntegerAtLeast(std::string_view text, int minimum);

}  // namespace Corvath::DebugPanel
