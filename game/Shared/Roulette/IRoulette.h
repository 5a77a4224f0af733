#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/Shared/Roulette/IRouletteGift.h"
#include "game/Shared/Roulette/RouletteTypes.h"

namespace Game {

// The drawn sector of a spin and its gift (amount set, not granted yet).
struct RouletteSpinResult {
  std::int32_t Sector = 0;
  std::shared_ptr<IRouletteGift> Gift;
};

// The daily wheel: whether it is on, the spins left today, and the draw. The roulette never refuses a spin;
// the window spends free spins first.
class IRoulette {
 public:
  virtual ~IRoulette() = default;
  // Enabled, the overall level above `MinLevel`, a skin to win when `CheckShop` is set, and the day known.
  virtual bool IsRouletteActive() = 0;
  virtual bool IsAnyAvailableSpinsExists() const = 0;
  // Draws a sector, records it and counts the spin (fires SpinUsed).
  virtual RouletteSpinResult UseSpin(SpinType type) = 0;
  virtual std::int32_t GetAvailableSpinsCount(SpinType type) const = 0;
  virtual std::int32_t GetOverallAvailableSpinsCount() const = 0;
  // Every used-spin count to 0; the day start and the history stay.
  virtual void ResetRoulette() = 0;

  // Testers' hooks. Outside development builds they cannot be set: no fake ads, no forced weights.
  // A spin need not wait for a rewarded ad.
  virtual bool UseFakeRewarded() const = 0;
  // Weights that replace the computed ones when set and not empty.
  virtual const std::optional<std::vector<float>>& CustomProbs() const = 0;
#ifdef MORDANE_DEVELOPMENT
  virtual void SetUseFakeRewarded(bool use) = 0;
  virtual void SetCustomProbs(std::optional<std::vector<float>> weights) = 0;
#endif
};

}  // namespace Game
