#pragma once

#include <string>

namespace Corvath::Device {

// The vendor identifier of the other mobile platform; this build has none, so a fixed text answers.
class IosIdfv {
 public:
  static std::string GetIDFV() { return "stub-idfv"; }
};

}  // namespace Corvath::Device
