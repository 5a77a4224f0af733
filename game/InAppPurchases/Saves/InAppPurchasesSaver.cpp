/*
 * Looks up and changes the purchase state kept in one in-memory save model. Deserialize replaces
 * that model and announces it; the lookups then read it directly, and a change is written by a
 * scheduled save. Bundle and proposal ids are matched without case, transaction ids exactly. The
 * saver's ladder queries need a model that holds at least one ladder, and they read the first one.
 */
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "game/InAppPurchases/IapSignals.h"
#include "game/Shared/GameActionPointsController/GameParametersSaver.h"

namespace Game::InAppPurchases {

namespace {

// An entry without an id matches nothing, not even an empty text.
bool SameIdIgnoringCase(const std::optional<std::string>& id, const std::string& other) {
  return id && engine::EqualsIgnoringCase(*id, other);
}

}  // namespace

std::optional<std::chrono::sys_time<std::chrono::milliseconds>> ProposalsLadderSave::GetActivationDateTime() const {
  if (!LastActivationDateTime || LastActivationDateTime->empty()) return std::nullopt;
  return ParseInvariantDateTime(*LastActivationDateTime);
}

const LadderProposalSave* ProposalsLadderSave::GetProposalSaveData(const std::string& proposalId) const {
  const auto found = std::find_if(LadderProposals.begin(), LadderProposals.end(),
                                  [&](const auto& proposal) { return SameIdIgnoringCase(proposal.ProposalId, proposalId); });
  return found == LadderProposals.end() ? nullptr : &*found;
}

LadderProposalSave* ProposalsLadderSave::GetProposalSaveData(const std::string& proposalId) {
  // as_const selects the const overload; without it this would call itself forever. Casting the
  // const away is valid because the object is not const here.
  return const_cast<LadderProposalSave*>(std::as_const(*this).GetProposalSaveData(proposalId));
}

bool ProposalsLadderSave::IsProposalsLadderCompleted() const {
  // A ladder without proposals counts as completed, since all_of is true for an empty range.
  return std::all_of(LadderProposals.begin(), LadderProposals.end(), [](const auto& p) { return p.IsGivenToPlayer; });
}

bool ProposalsLadderSave::IsLadderProposalCompleted(const std::string& proposalId) const {
  const LadderProposalSave* proposal = GetProposalSaveData(proposalId);
  return proposal != nullptr && proposal->IsGivenToPlayer;
}

void InAppPurchasesSaver::Deserialize(const PurchasesSaveModel& save, Corvath::Saves::UtcTime) {
  save_ = save;
  // Set before the signal, so that a listener asking IsInitialized gets true.
  isInitialized_ = true;
  signals_->Fire(IapSaverInitialized{});
}

// The reference points into the vector: a later call that appends, or a new Deserialize, can
// invalidate it, so don't keep it.
BundleProductSave& InAppPurchasesSaver::GetBundleSave(const std::string& bundleId) {
  auto& saves = save_.BundlesSaves;
  const auto found =
      std::find_if(saves.begin(), saves.end(), [&](const auto& entry) { return SameIdIgnoringCase(entry.ProductId, bundleId); });
  if (found != saves.end()) return *found;
  BundleProductSave entry;
  entry.ProductId = bundleId;
  return saves.emplace_back(std::move(entry));
}

bool InAppPurchasesSaver::IsLadderProposalCompleted(const std::string& ladderProposalId) const {
  return save_.ProposalsLaddersSave->ProposalsLadders.front().IsLadderProposalCompleted(ladderProposalId);
}

bool InAppPurchasesSaver::IsLadderProposalUnlocked(const std::string& ladderProposalId) const {
  const auto& proposals = save_.ProposalsLaddersSave->ProposalsLadders.front().LadderProposals;
  const auto found = std::find_if(proposals.begin(), proposals.end(), [&](const auto& proposal) {
    return SameIdIgnoringCase(proposal.ProposalId, ladderProposalId);
  });
  if (found == proposals.end()) return false;
  // List order is the ladder's order. With only p2 of p1 to p4 given, p1 is open as the first, p2
  // as given, p3 through p2, and p4 stays closed. The begin() test must come before std::prev,
  // which has nothing to step back to there.
  return found == proposals.begin() || found->IsGivenToPlayer || std::prev(found)->IsGivenToPlayer;
}

bool InAppPurchasesSaver::HasReceipt(const std::string& transactionId) const {
  // An empty id never counts as known, so purchases without a transaction id are not taken for
  // repeats of each other.
  return !transactionId.empty() && std::any_of(save_.Receipts.begin(), save_.Receipts.end(), [&](const auto& receipt) {
           return receipt.TransactionId == transactionId;
         });
}

void InAppPurchasesSaver::AddReceipt(PurchaseReceipt receipt) {
  save_.Receipts.push_back(std::move(receipt));
  Save();
}

bool InAppPurchasesSaver::HasAdsRemovingReceipt() const {
  return std::any_of(save_.Receipts.begin(), save_.Receipts.end(), [](const auto& receipt) { return receipt.RemovedAds; });
}

}  // namespace Game::InAppPurchases
