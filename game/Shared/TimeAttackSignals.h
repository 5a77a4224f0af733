#pragma once

#include <cstdint>

// Signals of the time attack that the shell, the shop and the modes listen to or raise. The time-attack
// feature declares them.
namespace Game {

// The home window's time-attack button, after its switch delay.
struct SwitchToTimeAttack {};
// The completed window's Next, just before TimeAttackLevelCompleted.
struct TimeAttackBeforeLevelCompleted {};
// The completed window's Next: the next level starts.
struct TimeAttackLevelCompleted {};
// The completed window opened over a won level: its reward is counted and the saved level moves on.
struct TimeAttackLevelCompleting {};
// Open the extra-bottle offer (one window at a time).
struct ShowTimeAttackExtraBottleOfferWindow {};
// The player took the extra bottle for an ad.
struct UsedTimeAttackExtraBottleOffer {};
struct TimeAttackExtraBottleOfferWindowOpened {
  std::int32_t WindowNumber = 0;
};
struct TimeAttackExtraBottleOfferWindowClosed {
  std::int32_t WindowNumber = 0;
  bool IsExtraBottleUsed = false;
};

}  // namespace Game
