#pragma once

#include <string>
#include <vector>

#include "game/Shared/Configs/SortLevelSetupConfig.h"

namespace Game {

// The play field in world units: x across the screen, z up it.
struct SortFieldArea {
  float width = 0.0f;
  float height = 0.0f;
  float minX = 0.0f;
  float centerZ = 0.0f;
};

// A bottle's measured size: its x and z extents.
struct BottleExtent {
  float width = 0.0f;
  float height = 0.0f;
};

struct BottlePlacement {
  float x = 0.0f;
  float z = 0.0f;
};

// Where the bottles go: every bottle's scale is multiplied by heightFactor, then by widthFactor, and it
// stands at its placement (y = 0).
struct BottleLayoutPlan {
  float heightFactor = 1.0f;
  float widthFactor = 1.0f;
  int rows = 0;
  int perRow = 0;
  std::vector<BottlePlacement> placements;
  // Why the layout record could not serve, the first time it could not; empty otherwise.
  std::string problemToLog;
};

// Scales and lays the sort bottles out in rows inside the field from "sort_level_setup_config". A record
// that cannot serve the bottle count (an empty list, a row count below 1, a row of no height) lays the
// bottles out in one row fitted to the field, and says so once.
class BottleLayout {
 public:
  // `bottles` in layout order, as measured now.
  BottleLayoutPlan Plan(const SortLevelSetupConfig& config, const SortFieldArea& field,
                        const std::vector<BottleExtent>& bottles);

 private:
  bool problemReported_ = false;
};

}  // namespace Game
