#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Game {

// What the level-failed window offers for a rewarded ad: how much one ad grants, the ad that grants it (true
// once watched: the amount is added and the revive used) and the count of offers taken. The challenges
// answer.
class IReviveOffer {
 public:
  virtual ~IReviveOffer() = default;
  virtual std::int32_t AmountPerAd() const = 0;
  virtual engine::Task<bool> WatchAdFor(std::int32_t amount) = 0;
  virtual void CountTakenOffer() = 0;
};

// Extra moves, in a challenge and on a sort level whose data limit the moves.
class IExtraMovesOffer : public IReviveOffer {};
// Extra seconds on the clock of a limited-time level.
class IExtraTimeOffer : public IReviveOffer {};

}  // namespace Game
