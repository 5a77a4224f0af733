#pragma once

#include <cstdint>

#include "game/Shared/GiftBoxModel.h"
#include "game/Shared/GiftType.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

// The two gift-box reward windows: green for a staged-progress box, red for a rank-up box.
enum class GiftBoxRewardWindow { Green, Red };

// Opens the small windows that show what a live-event reward granted (each on the Global root, one per
// grant, on top of each other).
class IInGameEventRewardWindows {
 public:
  virtual ~IInGameEventRewardWindows() = default;
  // The rank points window after a rank-up: the pending rank-up box and the last rank-up.
  virtual void OpenRankUp(const RankUpdated& rankUpdated, const GiftBoxModel& box) = 0;
  // The rank points window without a rank-up: counts the gained points and closes by itself.
  virtual void OpenRankProgress() = 0;
  // Counts the coins up and closes once they fly off.
  virtual void OpenGoldCoins(std::int32_t coins) = 0;
  virtual void OpenGiftBox(GiftBoxRewardWindow window, const GiftBoxModel& box) = 0;
  virtual void OpenBooster(GiftType booster) = 0;
};

}  // namespace Game
