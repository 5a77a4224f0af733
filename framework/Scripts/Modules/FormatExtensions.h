#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/Scripts/Modules/ModuleVerificationResult.h"

namespace Corvath::Core::Modules {

enum class LogFormat : std::int32_t {
  Engine = 0,    // the engine's log
  TeamCity = 1,  // build-server service messages on standard output
};

using LogMethod = std::function<void(std::string_view)>;

class FormatExtensions {
 public:
  // The writer of one line in `format` at `severity`; std::invalid_argument naming "format" for a value
  // outside either enumeration.
  static LogMethod GetLogMethod(LogFormat format, MessageSeverity severity);
  // Build-server escaping: | ' line feed, carriage return, [ and ].
  static std::string EscapeTeamCity(std::string_view text);
};

}  // namespace Corvath::Core::Modules
