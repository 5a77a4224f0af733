/*
 * Declares the championship's steps as small lockable commands over one shared set of services.
 * DCCommand supplies access to the services and the wait for the network date, and the macro
 * stamps out a class per step that adds nothing but its Perform. Inject has to run before Perform,
 * since both the services and the date wait are empty until then.
 */
#pragma once

#include <memory>

#include "framework/Scripts/Flow/Command.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "game/InGameEvents/DailyChampionship/DCServices.h"
#include "game/InGameEvents/DailyChampionship/NetworkDateWait.h"

namespace Game {

// The base of the championship's steps: the services, and the network date (held while it is awaited).
class DCCommand : public Corvath::Commands::LockableCommand {
 public:
  // The services must not be null: the date wait is built from their members, which is also why
  // services_ is assigned first.
  void Inject(std::shared_ptr<DCServices> services) {
    services_ = std::move(services);
    dateWait_ = std::make_unique<NetworkDateWait>(services_->DateTime, services_->SignalBus);
  }

 protected:
  // Dereferences without a check, so it relies on Inject having run.
  DCServices& S() const { return *services_; }
  // Locks, runs the step with the network date and unlocks after it.
  void LockedWithDate(std::function<void(Corvath::Saves::UtcTime)> step);

 private:
  std::shared_ptr<DCServices> services_;
  std::unique_ptr<NetworkDateWait> dateWait_;
};

// A new step needs a line below and a Perform definition in the source file. The classes are final
// and hold no state of their own beyond the base's.
#define MORDANE_DC_COMMAND(Name)                \
  class Name final : public DCCommand {         \
   protected:                                   \
    void Perform() override;                    \
  };

// Schedule and timers.
MORDANE_DC_COMMAND(TryStartDCCooldownCommand)
MORDANE_DC_COMMAND(TryStartDCEventTimerCommand)
MORDANE_DC_COMMAND(TryStartDCEventCommand)
MORDANE_DC_COMMAND(SavePassedDCEventCommand)
MORDANE_DC_COMMAND(SetNextDCEventCooldownCommand)
MORDANE_DC_COMMAND(ClearDCCooldownCommand)
MORDANE_DC_COMMAND(OpenEventsHomePageCommand)
// Leaderboard.
MORDANE_DC_COMMAND(TryEnableDCLeaderboardCommand)
MORDANE_DC_COMMAND(DisableDCLeaderboardCommand)
MORDANE_DC_COMMAND(UpdateOfflineDCLeaderboardCommand)
MORDANE_DC_COMMAND(TryUpdateDCLeaderboardBotsSettingsCommand)
MORDANE_DC_COMMAND(TryStartDCLeaderboardCooldownCommand)
MORDANE_DC_COMMAND(StopDCLeaderboardTimerCommand)
// Reward.
MORDANE_DC_COMMAND(CalculatePlayerDCRewardCommand)
MORDANE_DC_COMMAND(ApplyPlayerDCRewardCommand)
// Windows.
MORDANE_DC_COMMAND(TryOpenAtHomeScreenDCEventStartedWindowCommand)
MORDANE_DC_COMMAND(TryOpenAtLevelStartDCEventStartedWindowCommand)
MORDANE_DC_COMMAND(TryOpenDCEventEndedWindowCommand)
MORDANE_DC_COMMAND(TryCloseDCEventStartedWindowCommand)
MORDANE_DC_COMMAND(TryCloseDCEventEndedWindowCommand)

#undef MORDANE_DC_COMMAND

}  // namespace Game
