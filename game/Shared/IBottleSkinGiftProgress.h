#pragma once

#include <cstdint>

#include "engine/signals/SignalBus.h"
#include "game/Shared/GameMode.h"

namespace Game {

// The shop's bottle-skin gift, which leads to bottle skins while the rank or the score system is off.
class IBottleSkinGiftProgress {
 public:
  virtual ~IBottleSkinGiftProgress() = default;
  // Whether a level end should give a bottle skin now.
  virtual bool IsSkinProgressReached() = 0;
};

// Asks for the bottle-skin gift when it is due (nothing without the shop), with a log line; whether it was.
bool ClaimBottleSkinGiftWhenDue(IBottleSkinGiftProgress* gift, engine::SignalBus& signals);

// The points a mode's won level is worth by that mode's score rule, counted whether or not the score
// system is on; the shop's bottle-skin gift collects them.
class IModeLevelPoints {
 public:
  virtual ~IModeLevelPoints() = default;
  virtual GameMode PointsMode() const = 0;
  virtual std::int32_t LevelPoints() const = 0;
};

}  // namespace Game
