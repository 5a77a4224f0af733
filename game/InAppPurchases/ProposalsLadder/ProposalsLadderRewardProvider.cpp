/*
 * Turns the signal of a collected proposal into granted rewards and a marked save entry.
 * Initialize subscribes one handler; until it has run, a fired signal grants nothing here. The
 * handler looks the proposal up in the configuration by the signal's id, grants its items one
 * after another, then marks the entry of that proposal in the first saved ladder. An id without a
 * configured proposal ends the handling before a reward is granted.
 */
#include "game/InAppPurchases/ProposalsLadder/ProposalsLadderRewardProvider.h"

#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/Shared/Currencies/Coin.h"

namespace Game::InAppPurchases {

void ProposalsLadderRewardProvider::Initialize() {
  subscription_ = signals_->Subscribe<ProposalsLadderRewardCollected>(
      [this](const ProposalsLadderRewardCollected& collected) { OnProposalsLadderRewardCollected(collected); });
}

void ProposalsLadderRewardProvider::OnProposalsLadderRewardCollected(const ProposalsLadderRewardCollected& collected) {
  const LadderProposal* proposal =
      configs_->ProposalsLaddersConfig.MasterProposalLadderConfig.FindProposal(collected.LadderProposalId);
  if (proposal == nullptr) {
    IProposalsLaddersController::CustomLog("No configured proposal " + collected.LadderProposalId +
                                           ". Nothing granted.");
    return;
  }
  for (const LadderProposalItem& item : proposal->ProposalItems) Grant(item);
  MarkCollected(*proposal);
}

void ProposalsLadderRewardProvider::Grant(const LadderProposalItem& item) {
  switch (item.ItemId) {
    case ProposalsLadderRewardRewardType::Coins:
      wallet_->Add(money_->Create<Coin>(item.Count), CoinsRewardReason);
      return;
    case ProposalsLadderRewardRewardType::Undo:
      signals_->Fire(ClaimGift{GiftType::SortUndo, item.Count});
      return;
    case ProposalsLadderRewardRewardType::BottlePart:
      signals_->Fire(ClaimGift{GiftType::SortAdditionalBottle, item.Count});
      return;
    case ProposalsLadderRewardRewardType::ShapesHint:
      signals_->Fire(ClaimGift{GiftType::ShapesHint, item.Count});
      return;
  }
}

// No save here: the collection that fired the signal saves.
void ProposalsLadderRewardProvider::MarkCollected(const LadderProposal& proposal) {
  auto& record = saver_->SaveData().ProposalsLaddersSave;
  LadderProposalSave* entry = nullptr;
  // The record is optional and its list may be empty, and front() on an empty list is undefined,
  // so both are tested before the first ladder is read.
  if (record && !record->ProposalsLadders.empty()) {
    entry = record->ProposalsLadders.front().GetProposalSaveData(proposal.ProposalId);
  }
  if (entry == nullptr) {
    IProposalsLaddersController::CustomLog("No saved proposal " + proposal.ProposalId + ". Not marked.");
    return;
  }
  // The payment becomes the full Price whatever was counted before: an entry priced 7 with 0 paid
  // ends at 7.
  entry->PaymentAmount = proposal.Price;
  entry->IsGivenToPlayer = true;
}

}  // namespace Game::InAppPurchases
