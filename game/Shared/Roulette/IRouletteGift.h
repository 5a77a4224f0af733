#pragma once

#include "game/Shared/Roulette/RouletteTypes.h"

namespace Game {

// The gift of a sector. One instance of each kind exists; the roulette sets its amount right before each
// spin that lands on it, so `Count` always belongs to the latest spin.
class IRouletteGift {
 public:
  virtual ~IRouletteGift() = default;
  virtual RouletteGiftType GiftType() const = 0;
  // The amount of the current spin (the configured value toward zero).
  virtual float Count() const = 0;
  // Up to this amount no amount is shown.
  virtual float MinCount() const = 0;
  // Whether it can be given now (a skin kind is not once its group is owned).
  virtual bool IsAvailable() const = 0;
  virtual void SetAmount(float amount) = 0;
  // Grants it.
  virtual void ApplyGift() = 0;
  // The follow-up when the player takes it.
  virtual void AnimateApply() = 0;
};

}  // namespace Game
