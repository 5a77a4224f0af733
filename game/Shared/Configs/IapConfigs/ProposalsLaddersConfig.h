#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/configs/ConfigJson.h"

namespace Game {

// How a proposal is paid; written as its number.
enum class LadderProposalPriceType : std::int32_t { Free = 0, RewardedAds = 1, Coins = 2, Iap = 3 };
// Only picks the card's look; written by name.
enum class LadderProposalType : std::int32_t { FreeTier1 = 0, RewardedTier1 = 1, FreeTier2 = 2, IapTier1 = 3 };
// What a reward is; written by name.
enum class ProposalsLadderRewardRewardType : std::int32_t { Coins = 0, Undo = 1, BottlePart = 2, ShapesHint = 3 };

}  // namespace Game

MORDANE_ENUM_NAMES(Game::LadderProposalType, {Game::LadderProposalType::FreeTier1, "FreeTier1"},
                   {Game::LadderProposalType::RewardedTier1, "RewardedTier1"},
                   {Game::LadderProposalType::FreeTier2, "FreeTier2"},
                   {Game::LadderProposalType::IapTier1, "IapTier1"});
MORDANE_ENUM_NAMES(Game::ProposalsLadderRewardRewardType, {Game::ProposalsLadderRewardRewardType::Coins, "Coins"},
                   {Game::ProposalsLadderRewardRewardType::Undo, "Undo"},
                   {Game::ProposalsLadderRewardRewardType::BottlePart, "BottlePart"},
                   {Game::ProposalsLadderRewardRewardType::ShapesHint, "ShapesHint"});

namespace Game {

struct LadderProposalItem {
  ProposalsLadderRewardRewardType ItemId = ProposalsLadderRewardRewardType::Coins;
  std::int32_t Count = 0;
};

// One step of the ladder. Price: the rewarded ads to watch, or the coins to pay; no payment for the free and
// store steps.
struct LadderProposal {
  std::string ProposalId;
  std::string IapProductId;
  std::vector<LadderProposalItem> ProposalItems;
  LadderProposalType ProposalType = LadderProposalType::FreeTier1;
  LadderProposalPriceType PriceType = LadderProposalPriceType::Free;
  std::int32_t Price = 0;
};

struct LadderProposalShowRules {
  float DurationHours = 0;
  float CooldownHours = 0;
  std::int32_t MinLevels = 0;
};

struct ProposalsLadderConfig {
  std::string ProposalsLadderId;
  std::vector<LadderProposal> Proposals;
  LadderProposalShowRules ShowRules;
  bool IsEnabled = false;

  // Each the first proposal whose id (or store product id) equals the argument ignoring case, or none.
  const LadderProposal* FindProposal(std::string_view proposalId) const;
  const LadderProposal* FindProposalByProduct(std::string_view iapProductId) const;
};

// "proposals_ladders".
struct ProposalsLaddersConfig {
  ProposalsLadderConfig MasterProposalLadderConfig;
};

MORDANE_CONFIG_RECORD(LadderProposalItem, ItemId, Count)
MORDANE_CONFIG_RECORD(LadderProposal, ProposalId, IapProductId, ProposalItems, ProposalType, PriceType, Price)
MORDANE_CONFIG_RECORD(LadderProposalShowRules, DurationHours, CooldownHours, MinLevels)
MORDANE_CONFIG_RECORD(ProposalsLadderConfig, ProposalsLadderId, Proposals, ShowRules, IsEnabled)
MORDANE_CONFIG_RECORD(ProposalsLaddersConfig, MasterProposalLadderConfig)

}  // namespace Game
