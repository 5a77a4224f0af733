#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// The sort level as its tutorials guide it: bottles by their index in the level's list, their tops, taps
// switched off and on, and where on the screen a hand or a marker points at them (the overlay canvas'
// world space: pixels from the bottom left). The events are those of the bottle selection.
class ISortTutorialField {
 public:
  // A bottle's top as the markers read it.
  struct Top {
    bool empty = true;
    std::int32_t color = -1;
    // Its top cube is the one held.
    bool held = false;
  };

  virtual ~ISortTutorialField() = default;
  // 0 while no sort level is on the field.
  virtual int BottleCount() const = 0;
  virtual Top TopOf(int bottle) const = 0;
  // The held cube's colour; none while nothing is lifted.
  virtual std::optional<std::int32_t> HeldColor() const = 0;
  virtual void SetBlocked(int bottle, bool blocked) = 0;
  // The near edge of the bottle (where a hand taps it) and its far edge (where a marker stands over it).
  virtual engine::Vector3 PointingPosition(int bottle) const = 0;
  virtual engine::Vector3 MarkerPosition(int bottle) const = 0;

  virtual engine::UiEvent<int>& OnBottleSelected() = 0;
  virtual engine::UiEvent<>& OnCubeTakenAway() = 0;
  virtual engine::UiEvent<>& OnCubePutInAnotherBottle() = 0;
  // Once per move, after its last cube.
  virtual engine::UiEvent<>& OnCubePut() = 0;
};

}  // namespace Game
