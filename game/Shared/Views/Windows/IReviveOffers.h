#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Game {

// The extra moves the level-failed window offers for a rewarded ad: how many one ad grants, the ad that
// grants them (true once watched: the moves are added and the revive used) and the count of offers taken.
// The challenges answer, for challenges and for sort levels whose data limit the moves.
class IExtraMovesOffer {
 public:
  virtual ~IExtraMovesOffer() = default;
  virtual std::int32_t MovesPerAd() const = 0;
  virtual engine::Task<bool> WatchAdForMoves(std::int32_t moves) = 0;
  virtual void CountTakenOffer() = 0;
};

}  // namespace Game
