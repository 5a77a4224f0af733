#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace Corvath::Utils {

// Writes `prefix` and the build's version into the text on its object when it wakes.
class VersionIndicator final : public engine::Component {
 public:
  std::string prefix = "v";

 protected:
  void Awake() override;
};

}  // namespace Corvath::Utils
