#pragma once

#include <string>

namespace VelloricGames::Reporting {

// What a report says of the device: its model (the machine type), its operating system's name and release,
// and the application's version. Never the host's name.
struct DeviceDescription {
  std::string Device;
  std::string OS;
  std::string AppVersion;

  static DeviceDescription OfThisDevice();
};

}  // namespace VelloricGames::Reporting
