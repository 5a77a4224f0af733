/*
 * Reads one device setting into a process-wide flag that each Detect overwrites; an absent setting
 * counts as empty text, hence false.
 */
#include "framework/Shared/Connectivity/TestLabDetector.h"

#include "engine/core/Log.h"

namespace Corvath::Connectivity {

void TestLabDetector::Detect(platform::IDeviceBridge& bridge) {
  const std::string value = bridge.SystemSetting("firebase.test.lab").value_or("");
  engine::Log::Info("Running in test lab = " + value);
  isRunningInTestLab_ = value == "true";
}

}  // namespace Corvath::Connectivity
