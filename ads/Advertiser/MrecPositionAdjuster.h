#pragma once

#include <optional>

#include "engine/objects/Component.h"

namespace Corvath::Ads {

// Marks where a medium rectangle's bottom edge goes on a window or screen that has room for one.
class MrecPositionAdjuster final : public engine::Component {
 public:
  // The first active marker's vertical screen position in pixels (top left, y down), if any.
  static std::optional<float> ActiveMarkerScreenY();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The bottom edge for the rectangle, in pixels below the top of the safe area: the marker's screen y less
// half the unsafe margin.
inline float MrecBottomEdge(float markerScreenY, float screenHeight, float safeAreaHeight) {
  return markerScreenY - (screenHeight - safeAreaHeight) * 0.5f;
}

}  // namespace Corvath::Ads
