#pragma once

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"

namespace Game {

// A bottle's slot marker: where a cube of that slot stands.
class BottleGap final : public engine::Component {};

// The slot markers of a bottle, slot 0 at the bottom, one every `gapScale` up the bottle's z.
class GapsRoot final : public engine::Component {
 public:
  float GapScale() const { return gapScale_; }
  void SetGapScale(float scale) { gapScale_ = scale; }
  // Puts the marker under the root at the next slot.
  void AddGap(BottleGap& gap);
  int Count() const { return static_cast<int>(gaps_.size()); }
  // The marker of that slot; null past the markers or once destroyed.
  BottleGap* Gap(int index) const;

 private:
  float gapScale_ = 0.95f;
  std::vector<engine::WeakRef<BottleGap>> gaps_;
};

}  // namespace Game
