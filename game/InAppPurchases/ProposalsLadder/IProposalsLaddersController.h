#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/InAppPurchases/Bundles/IProposalsLadderActivity.h"
#include "game/InAppPurchases/Saves/PurchasesSaveModel.h"
#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

namespace Game::InAppPurchases {

// What the ladder's views, buttons and collection read of the ladder's state. Time stamps are whole Unix
// seconds on the device's UTC clock.
class IProposalsLaddersController : public IProposalsLadderActivity {
 public:
  // IsProposalsLadderActive (from IProposalsLadderActivity): active and not completed.

  // Inside the active hours of the last activation (logged).
  virtual bool GetIsProposalsLadderActive() = 0;
  // A window is open over which the ladder must not open (the roulette too, when its state is bound).
  virtual bool HasAnyBlockingWindowsOpened() = 0;
  // The first ladder of the purchases record; made from the configuration (and saved) when it is missing.
  virtual Game::InAppPurchases::ProposalsLadderSave& ProposalsLadderSave() = 0;
  virtual const ProposalsLadderConfig& MasterConfig() const = 0;

  // Marks the ladder window shown for this activation and saves it, so that it opens by itself at most once
  // per activation, also across a killed process.
  virtual void SetWindowShown() = 0;

  // The Unix time of the stored activation; 0 without one.
  virtual std::int64_t LadderStartTimeStamp() = 0;
  virtual std::int64_t NowTimeStamp() const = 0;
  // DurationHours in seconds minus the seconds since the activation; none without an activation.
  virtual std::optional<double> ActiveSecondsLeft() = 0;
  // The saved proposals collected so far.
  virtual std::int32_t CollectedProposalsCount() = 0;

  // The ladder's diagnostic line: "[ProposalsLaddersController] " and the message.
  static void CustomLog(const std::string& message);
};

}  // namespace Game::InAppPurchases
