#pragma once

#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

namespace Game::InAppPurchases {

// Opens the ladder window for the controller; the ladder's views bind it. Unbound, the controller only logs.
class IProposalsLadderWindowOpener {
 public:
  virtual ~IProposalsLadderWindowOpener() = default;
  // Moves an open ladder window to the front of its parent; false when none is open.
  virtual bool BringOpenWindowToFront() = 0;
  // Creates the ladder window under the global root and initialises it with the ladder.
  virtual void CreateWindow(const ProposalsLadderConfig& config) = 0;
};

}  // namespace Game::InAppPurchases
