#pragma once

#include <vector>

namespace Game {

// Where the bar after a level puts its place markers. The bar maps points onto its width: a limited event
// from 0 to its level goal, an unlimited one from the lowest to the highest points on the leaderboard.
struct DCBarScale {
  int base = 0;
  int span = 0;

  static DCBarScale Limited(int maxLevels) { return {0, maxLevels}; }
  // `progressHighestFirst` as the leaderboard sorts it; an empty board has no span.
  static DCBarScale Unlimited(const std::vector<int>& progressHighestFirst);
};

// The x of each marker's anchored position, for the records in the leaderboard's order (highest first),
// on a bar `width` wide centred on 0. The markers are laid from the lowest record up: each one goes to its
// target, but never closer than `minSpace` to the one before it, so crowded markers may pass the right end.
std::vector<float> DCBarMarkerPositions(const std::vector<int>& progressHighestFirst, float width, DCBarScale scale,
                                        float minSpace);

// When the bar fades in after its creation delay: a delay above 0 waits that long, one down to -999 fades at
// once, and one below that keeps the bar hidden.
enum class DCBarFadeIn { AfterDelay, AtOnce, Never };
DCBarFadeIn DCBarFadeInFor(float delay);

}  // namespace Game
