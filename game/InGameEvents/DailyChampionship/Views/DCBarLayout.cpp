/*
 * Turns leaderboard points into marker positions on a bar centred on 0, and a delay into a fade-in
 * choice. A DCBarScale gives the points range that is mapped onto the width.
 */
#include "game/InGameEvents/DailyChampionship/Views/DCBarLayout.h"

#include <algorithm>
#include <cmath>

namespace Game {

DCBarScale DCBarScale::Unlimited(const std::vector<int>& progressHighestFirst) {
  if (progressHighestFirst.empty()) return {};
  const int lowest = progressHighestFirst.back();
  return {lowest, progressHighestFirst.front() - lowest};
}

namespace {

float DCBarMarkerTarget(int progress, float width, DCBarScale scale) {
  const float left = -width / 2;
  // An empty board or one where all points are equal has no span; this avoids dividing by zero.
  if (scale.span == 0) return left;
  const float share = static_cast<float>(progress - scale.base) / static_cast<float>(scale.span);
  return left + width * std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

std::vector<float> DCBarMarkerPositions(const std::vector<int>& progressHighestFirst, float width, DCBarScale scale,
                                        float minSpace) {
  std::vector<float> positions(progressHighestFirst.size());
  float last = -width / 2;
  bool first = true;
  // Runs from the back, the lowest record. With width 100, points {30, 11, 10}, an unlimited scale
  // and minSpace 10, the targets are 50, -45 and -50; the middle marker is pushed to -40.
  for (auto i = progressHighestFirst.size(); i-- > 0;) {
    const float target = DCBarMarkerTarget(progressHighestFirst[i], width, scale);
    float step = target >= 0 ? target - last : std::fabs(last) - std::fabs(target);
    if (!first) step = std::max(step, minSpace);
    first = false;
    last += step;
    positions[i] = last;
  }
  return positions;
}

DCBarFadeIn DCBarFadeInFor(float delay) {
  if (delay > 0) return DCBarFadeIn::AfterDelay;
  return delay < -999 ? DCBarFadeIn::Never : DCBarFadeIn::AtOnce;
}

}  // namespace Game
