/*
 * Turns each haptic request into one line of text in the log, under the name "Haptics", and keeps
 * no state between calls.
 */
#include "platform/haptics/LoggingHaptics.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {

// Built on first use and then shared; C++ makes that first construction thread-safe.
const engine::Logger& Logger() {
  static const engine::Logger logger("Haptics");
  return logger;
}

// Keeps three significant digits, so 0.12345 becomes "0.123" and 1234.5 becomes "1.23e+03"; the
// buffer has ample room for that form.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", static_cast<double>(value));
  return text;
}

}  // namespace

// None is the library's "no feedback".
void LoggingHaptics::PlayPreset(HapticPreset preset) {
  if (preset != HapticPreset::None) Logger().Info("preset " + engine::EnumToName(preset));
}

void LoggingHaptics::PlayEmphasis(float amplitude, float frequency) {
  Logger().Info("emphasis amplitude " + Number(amplitude) + " frequency " + Number(frequency));
}

void LoggingHaptics::PlayConstant(float amplitude, float frequency, float seconds) {
  Logger().Info("constant amplitude " + Number(amplitude) + " frequency " + Number(frequency) + " for " +
                Number(seconds) + " s");
}

void LoggingHaptics::PlayClip(const HapticClip& clip) { Logger().Info("clip " + clip.name); }

}  // namespace platform
