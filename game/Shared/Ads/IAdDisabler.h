#pragma once

namespace Game {

// Whether the player has had the ads removed; the ad layer answers.
class IAdDisabler {
 public:
  virtual ~IAdDisabler() = default;
  virtual bool ShouldDisableAds() const = 0;
};

}  // namespace Game
