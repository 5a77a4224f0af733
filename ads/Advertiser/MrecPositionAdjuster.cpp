/*
 * Tracks enabled markers in the order they were enabled and reports the vertical centre of the
 * first one that has a rect transform.
 */
#include "ads/Advertiser/MrecPositionAdjuster.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Corvath::Ads {

namespace {
// Main thread only, like every component.
std::vector<MrecPositionAdjuster*>& ActiveMarkers() {
  static std::vector<MrecPositionAdjuster*> markers;
  return markers;
}
}  // namespace

void MrecPositionAdjuster::OnEnable() { ActiveMarkers().push_back(this); }

// The list holds raw pointers, so a marker must leave it when disabled.
void MrecPositionAdjuster::OnDisable() { std::erase(ActiveMarkers(), this); }

std::optional<float> MrecPositionAdjuster::ActiveMarkerScreenY() {
  for (MrecPositionAdjuster* marker : ActiveMarkers()) {
    if (const auto* rect = engine::RectTransform::Of(marker->GetGameObject())) {
      const engine::Rect screen = rect->ScreenRect();
      // A marker at y 1450 with height 100 gives 1500.
      return screen.y + screen.height * 0.5f;
    }
  }
  return std::nullopt;
}

}  // namespace Corvath::Ads
