/*
 * Finds a ladder step by its own id or by its store product, through one shared first-match search
 * that ignores case.
 */
#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace Game {

namespace {

template <class Key>
const LadderProposal* FirstLadderProposal(const std::vector<LadderProposal>& proposals, std::string_view id, Key key) {
  const auto found = std::find_if(proposals.begin(), proposals.end(), [&](const LadderProposal& proposal) {
    return engine::EqualsIgnoringCase(key(proposal), id);
  });
  // The result points into the ladder's own list and lasts only as long as that list is unchanged.
  return found == proposals.end() ? nullptr : &*found;
}

}  // namespace

const LadderProposal* ProposalsLadderConfig::FindProposal(std::string_view proposalId) const {
  return FirstLadderProposal(Proposals, proposalId, [](const LadderProposal& p) { return p.ProposalId; });
}

// A proposal without a store product is never found by product.
const LadderProposal* ProposalsLadderConfig::FindProposalByProduct(std::string_view iapProductId) const {
  // Steps without a product have an empty product id, so an empty argument would otherwise match
  // the first of them.
  if (iapProductId.empty()) return nullptr;
  return FirstLadderProposal(Proposals, iapProductId, [](const LadderProposal& p) { return p.IapProductId; });
}

}  // namespace Game
