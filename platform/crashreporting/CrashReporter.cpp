/*
 * Keeps the capture flag and logs each call, even one that leaves it unchanged.
 */
#include "platform/crashreporting/CrashReporter.h"

#include "engine/core/Log.h"

namespace platform {

void CrashReporter::SetExceptionCapture(bool enabled) {
  capturing_ = enabled;
  engine::Log::Info(std::string("[CrashReporter] exception capture ") + (enabled ? "on" : "off"));
}

}  // namespace platform
