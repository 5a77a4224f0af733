/*
 * Grants a bought ladder proposal by having the collector collect it; a refusal is only logged, so
 * the purchase processor still stores its receipt.
 */
#include "game/InAppPurchases/InAppItems/ProposalLadderIapProduct.h"

#include "engine/core/Log.h"

namespace Game::InAppPurchases {

void ProposalLadderIapProduct::SetBought() {
  engine::Log::Info("SetBought " + Id());
  if (!collector_->ConfirmProposalCollect(proposalConfig_.ProposalId)) {
    engine::Log::Warning("SetBought " + Id() + ": the proposal " + proposalConfig_.ProposalId + " was not collected.");
  }
}

}  // namespace Game::InAppPurchases
