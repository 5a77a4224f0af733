/*
 * Collects ladder proposals, whether paid with coins, earned by rewarded ads or confirmed
 * directly. Each route checks the proposal with Collectable and ends in ConfirmProposalCollect,
 * which fires the reward signal, marks the saved entry and saves.
 */
#include "game/InAppPurchases/ProposalsLadder/LadderProposalCollection.h"

#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/IProposalsLadderWindow.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

// Needs the proposal in both the configuration and the save. The entry may be set even when null
// is returned, so callers must test the result first.
const LadderProposal* LadderProposalCollection::Collectable(const std::string& proposalId, LadderProposalSave*& entry) {
  const LadderProposal* proposal = controller_->MasterConfig().FindProposal(proposalId);
  entry = controller_->ProposalsLadderSave().GetProposalSaveData(proposalId);
  if (proposal == nullptr || entry == nullptr) {
    IProposalsLaddersController::CustomLog("No proposal " + proposalId + " in the ladder. Skipping its collection.");
    return nullptr;
  }
  if (entry->IsGivenToPlayer) {
    IProposalsLaddersController::CustomLog("Proposal " + proposalId + " is collected already.");
    return nullptr;
  }
  return proposal;
}

bool LadderProposalCollection::ConfirmProposalCollect(const std::string& proposalId) {
  LadderProposalSave* entry = nullptr;
  const LadderProposal* proposal = Collectable(proposalId, entry);
  if (proposal == nullptr) return false;
  signals_->Fire(ProposalsLadderRewardCollected{proposal->ProposalId, controller_->NowTimeStamp(),
                                                controller_->LadderStartTimeStamp()});
  // The reward provider marks the entry; it stays marked whatever the other handlers do.
  entry->PaymentAmount = proposal->Price;
  entry->IsGivenToPlayer = true;
  saver_->Save();
  // Comes after the save, so handlers of the completion signal find the last proposal already
  // stored.
  CompleteWithoutWindow();
  return true;
}

void LadderProposalCollection::CompleteWithoutWindow() {
  if (!controller_->ProposalsLadderSave().IsProposalsLadderCompleted()) return;
  // An open ladder window suppresses the signal here.
  if (windows_->FindWindow<IProposalsLadderWindow>() != nullptr) return;
  signals_->Fire(ProposalsLadderCompleted{controller_->LadderStartTimeStamp(), controller_->NowTimeStamp()});
}

bool LadderProposalCollection::TryBuyWithCoins(const std::string& proposalId) {
  LadderProposalSave* entry = nullptr;
  const LadderProposal* proposal = Collectable(proposalId, entry);
  if (proposal == nullptr) return false;
  // Coins are taken only after Collectable has passed, so a proposal collected earlier costs
  // nothing again.
  if (!wallet_->TrySpend(money_->Create<Coin>(proposal->Price), CoinsPurchaseReason)) return false;
  return ConfirmProposalCollect(proposal->ProposalId);
}

RewardedAdProgress LadderProposalCollection::AddWatchedRewardedAd(const std::string& proposalId) {
  LadderProposalSave* entry = nullptr;
  const LadderProposal* proposal = Collectable(proposalId, entry);
  if (proposal == nullptr) return {};
  // For ads, Price is a count: at Price 3 the first two calls store 1 and 2, and the third reaches
  // 3 and collects. Saving each step keeps partial progress across a restart.
  entry->PaymentAmount += 1;
  saver_->Save();
  RewardedAdProgress progress{entry->PaymentAmount, proposal->Price, false, true};
  if (entry->PaymentAmount >= proposal->Price) progress.Collected = ConfirmProposalCollect(proposal->ProposalId);
  return progress;
}

bool LadderProposalCollection::IsCollected(const std::string& proposalId) {
  return controller_->ProposalsLadderSave().IsLadderProposalCompleted(proposalId);
}

}  // namespace Game::InAppPurchases
