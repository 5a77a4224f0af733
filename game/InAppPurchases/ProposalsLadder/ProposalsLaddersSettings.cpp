/*
 * Linear lookups over the lists filled from the config: the first entry that matches wins, so a
 * duplicate further down is ignored.
 */
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"

#include <algorithm>

namespace Game::InAppPurchases {

std::string ProposalsLaddersSettings::GetItemIcon(ProposalsLadderRewardRewardType itemId) const {
  const auto found = std::find_if(LadderProposalProductIcons.begin(), LadderProposalProductIcons.end(),
                                  [&](const auto& entry) { return entry.itemId == itemId; });
  return found == LadderProposalProductIcons.end() ? std::string() : found->icon;
}

const LadderProposalViewSettings* ProposalsLaddersSettings::GetViewSettings(LadderProposalType type) const {
  const auto found = std::find_if(LadderProposalViews.begin(), LadderProposalViews.end(),
                                  [&](const auto& entry) { return entry.ladderProposalType == type; });
  // The pointer leads into LadderProposalViews itself, so it holds only until that vector is
  // changed or destroyed.
  return found == LadderProposalViews.end() ? nullptr : &*found;
}

}  // namespace Game::InAppPurchases
