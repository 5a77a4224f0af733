#pragma once

#include <string>

namespace Game::InAppPurchases {

// Collects a ladder proposal: its rewards granted, its saved entry marked. The offer ladder binds it.
class ILadderProposalCollector {
 public:
  virtual ~ILadderProposalCollector() = default;
  // False when the ladder holds no such proposal or it was collected already.
  virtual bool ConfirmProposalCollect(const std::string& proposalId) = 0;
};

}  // namespace Game::InAppPurchases
