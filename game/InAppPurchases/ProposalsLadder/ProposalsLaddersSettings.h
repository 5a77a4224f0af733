#pragma once

#include <string>
#include <vector>

#include "framework/configs/ConfigJson.h"
#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

namespace Game::InAppPurchases {

// The card look of one proposal kind: its background sprite and the template of its reward rows.
struct LadderProposalViewSettings {
  LadderProposalType ladderProposalType = LadderProposalType::FreeTier1;
  std::string ladderProposalBgSprite;
  std::string ladderProposalItemView;
};

struct LadderProposalProductIcon {
  ProposalsLadderRewardRewardType itemId = ProposalsLadderRewardRewardType::Coins;
  std::string icon;
};

// The designer's settings of the offer ladder ("Settings/Iap"): the card and connector templates, a card
// look per proposal kind, an icon per reward and the ladder buttons' icon. Sprites and templates by name.
struct ProposalsLaddersSettings {
  std::string LadderProposalViewTemplate;
  std::string LadderProposalConnection;
  std::string LadderProposalButtonIcon;
  std::string LadderProposalButtonIconShine;
  std::vector<LadderProposalViewSettings> LadderProposalViews;
  std::vector<LadderProposalProductIcon> LadderProposalProductIcons;

  // The icon of the first entry for that reward; empty when there is none.
  std::string GetItemIcon(ProposalsLadderRewardRewardType itemId) const;
  // The first look of that kind, or none.
  const LadderProposalViewSettings* GetViewSettings(LadderProposalType type) const;
};

MORDANE_CONFIG_RECORD(LadderProposalViewSettings, ladderProposalType, ladderProposalBgSprite, ladderProposalItemView)
MORDANE_CONFIG_RECORD(LadderProposalProductIcon, itemId, icon)
MORDANE_CONFIG_RECORD(ProposalsLaddersSettings, LadderProposalViewTemplate, LadderProposalConnection,
                      LadderProposalButtonIcon, LadderProposalButtonIconShine, LadderProposalViews,
                      LadderProposalProductIcons)

}  // namespace Game::InAppPurchases
