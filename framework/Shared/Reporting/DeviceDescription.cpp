/*
 * Fills a device description from the kernel's uname data and the build's version; if uname fails,
 * Device and OS stay "unknown" and the version is still given.
 */
#include "framework/Shared/Reporting/DeviceDescription.h"

#include <sys/utsname.h>

#include "engine/core/BuildInfo.h"

namespace VelloricGames::Reporting {

DeviceDescription DeviceDescription::OfThisDevice() {
  DeviceDescription description{.Device = "unknown", .OS = "unknown", .AppVersion = std::string(engine::kApplicationVersion)};
  utsname names{};
  if (::uname(&names) == 0) {
    description.Device = names.machine;
    description.OS = std::string(names.sysname) + " " + names.release;
  }
  return description;
}

}  // namespace VelloricGames::Reporting
