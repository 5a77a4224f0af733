#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "engine/math/Random.h"
#include "game/Shared/Roulette/IRoulette.h"

namespace Game {

// What the wheel page shows for the spins left today.
struct RouletteSpinsInfo {
  bool NoSpinsAvailableElement = false;
  bool SpinButton = false;
  // The ad mark and the ad caption of the spin button.
  bool AdIndicator = false;
  bool FreeSpinText = false;
  // The count-down to the next day, and the free-spins description in its place.
  bool TimerText = false;
  bool Description = false;
};

RouletteSpinsInfo SpinsInfoOf(const IRoulette& roulette);

// The spin button takes a tap while no spin runs and the spin can be paid: a free spin (or the testers'
// fake ad) needs no ad, a paid one a loaded rewarded ad.
bool IsSpinButtonInteractable(const IRoulette& roulette, bool canSpin, bool rewardedAdReady);

// The wheel's rotation about z at the end of the result turn: the middle of the sector at the pointer after
// `fullTurns` whole turns.
float ResultTurnAngle(std::int32_t sector, float sectorSizeAngle, std::int32_t fullTurns);
// The number of whole turns of a spin, in [minTurns, maxTurns).
std::int32_t DrawFullTurns(std::int32_t minTurns, std::int32_t maxTurns, engine::Random& random);

// A spin as the window starts it: a free spin while one is left (or with the fake ad), else a watched
// rewarded ad first; then the draw, and the gift granted at once.
class RouletteSpin {
 public:
  static constexpr const char* AdsPlacement = "RouletteSpin";

  using Inject = engine::Constructor<std::shared_ptr<IRoulette>, std::shared_ptr<Corvath::Ads::IAdvertiser>>;
  RouletteSpin(std::shared_ptr<IRoulette> roulette, std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser)
      : roulette_(std::move(roulette)), advertiser_(std::move(advertiser)) {}

  // None when the ad was not ready or not watched: nothing is counted then.
  engine::Task<std::optional<RouletteSpinResult>> TrySpin();

 private:
  bool NeedsNoAd() const;
  engine::Task<bool> WatchAd();

  std::shared_ptr<IRoulette> roulette_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
};

}  // namespace Game
