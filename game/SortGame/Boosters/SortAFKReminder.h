#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "game/Shared/AFKReminderSettings.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Boosters/SortPlaySubscriptions.h"
#include "game/SortGame/Boosters/SortPourEvents.h"

namespace Game {

// After `SortDelay` seconds of real time without a tap, `Remind` makes the reminded HUD button bump;
// never on tutorial levels nor once the level takes no more extra bottles.
class SortAFKReminder final : public engine::IInitializable {
 public:
  SortAFKReminder(std::shared_ptr<AFKReminderSettings> settings, std::shared_ptr<ILevelProvider> levels,
                  std::shared_ptr<IAdditionalBottleSystem> bottles, std::shared_ptr<SortPourEvents> pours,
                  std::shared_ptr<const IChallengesLevelProvider> challenges,
                  std::shared_ptr<engine::SignalBus> signalBus);
  ~SortAFKReminder() override;
  void Initialize() override;

 private:
  void TryStart();
  void Stop();

  std::shared_ptr<AFKReminderSettings> settings_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IAdditionalBottleSystem> bottles_;
  std::shared_ptr<SortPourEvents> pours_;
  std::shared_ptr<const IChallengesLevelProvider> challenges_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Tween timer_;
  SortPlaySubscriptions play_;
};

}  // namespace Game
