#pragma once

#include "platform/device/DeviceBridge.h"

namespace Corvath::Connectivity {

// Whether the game runs on a test-lab device, where analytics sends nothing. False unless Detect finds the
// platform's test-lab setting; nothing in the game calls Detect.
class TestLabDetector {
 public:
  static bool IsRunningInTestLab() { return isRunningInTestLab_; }
  static void SetIsRunningInTestLab(bool value) { isRunningInTestLab_ = value; }
  // Reads the system setting "firebase.test.lab"; the flag is set when it is exactly "true".
  static void Detect(platform::IDeviceBridge& bridge);

 private:
  static inline bool isRunningInTestLab_ = false;
};

}  // namespace Corvath::Connectivity
