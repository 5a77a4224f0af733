/*
 * Plain data for the purchases part of the save: bundle entries, an optional set of ladders with
 * their proposals, and receipts. The structs hold values, and the few ladder methods only read
 * them. The field lists at the end name what is saved of each struct, and the last line ties the
 * whole model to its save name. Dates stay as text and are parsed when asked for.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"

namespace Game::InAppPurchases {

// One offer bundle's runs and the counters at its last start and show.
struct BundleProductSave {
  // GetBundleSave finds an entry by this id, ignoring case; an entry without one is never found.
  std::optional<std::string> ProductId;
  std::optional<std::string> StartDateTime;
  std::optional<std::string> EndDateTime;
  std::int32_t BundleStartCount = 0;
  std::int32_t LastStartLevelsOverallCounter = 0;
  std::int32_t BundleOfferShowCount = 0;
  std::int32_t LastShowInterstitialCounter = 0;
  std::int32_t LastShowLevelsOverallCounter = 0;
  std::int32_t LastShowLevelsSortCounter = 0;
  std::int32_t LastShowLevelsMordaneCounter = 0;
  std::int32_t LastShowLevelsTimeAttackCounter = 0;
  float LastShowPlaytimeOverallHours = 0;
  std::int32_t LastShowNoAdsOfferShowCounter = 0;
};

// The test fills this struct by position, as in {"p2", 0, true}, so the order of the members
// matters to such initialisers.
struct LadderProposalSave {
  std::optional<std::string> ProposalId;
  std::int32_t PaymentAmount = 0;
  // Decides both whether this proposal is completed and whether the one after it in the list is
  // unlocked.
  bool IsGivenToPlayer = false;
};

struct ProposalsLadderSave {
  std::optional<std::string> ProposalsLadderId;
  // The order is meaningful: a proposal is unlocked through the one before it.
  std::vector<LadderProposalSave> LadderProposals;
  std::optional<std::string> LastActivationDateTime;
  bool IsFreshActivation = false;
  bool IsFreshDeactivation = false;
  bool IsWindowShown = false;

  // None for a null or empty text, or one of another form.
  std::optional<std::chrono::sys_time<std::chrono::milliseconds>> GetActivationDateTime() const;
  // Ignoring case.
  const LadderProposalSave* GetProposalSaveData(const std::string& proposalId) const;
  // For changing an entry in place. The pointer is null for an unknown id and holds only while the
  // list is not resized; the change itself schedules no save.
  LadderProposalSave* GetProposalSaveData(const std::string& proposalId);
  bool IsProposalsLadderCompleted() const;
  bool IsLadderProposalCompleted(const std::string& proposalId) const;
};

struct ProposalsLaddersSave {
  std::vector<ProposalsLadderSave> ProposalsLadders;
};

// A store transaction whose grant ran: kept so that a delivery of it again is only confirmed.
struct PurchaseReceipt {
  // Compared exactly, case included, to recognise a repeated delivery.
  std::string TransactionId;
  std::string ProductId;
  // The grant removed the ads (a remove-ads product, or a bundle holding "no_ads").
  bool RemovedAds = false;
};

struct PurchasesSaveModel : Corvath::Saves::ISaveComponent {
  std::vector<BundleProductSave> BundlesSaves;
  // The type is written with its namespace because the member has the same name, which would
  // otherwise change the meaning of that name within the struct.
  std::optional<Game::InAppPurchases::ProposalsLaddersSave> ProposalsLaddersSave;
  std::vector<PurchaseReceipt> Receipts;
};

// Each list names all the members of its struct, so a member added above needs its entry here as
// well. Nested types come before the types that hold them.
CORVATH_SAVE_FIELDS(BundleProductSave, ProductId, StartDateTime, EndDateTime, BundleStartCount,
                    LastStartLevelsOverallCounter, BundleOfferShowCount, LastShowInterstitialCounter,
                    LastShowLevelsOverallCounter, LastShowLevelsSortCounter, LastShowLevelsMordaneCounter,
                    LastShowLevelsTimeAttackCounter, LastShowPlaytimeOverallHours, LastShowNoAdsOfferShowCounter)
CORVATH_SAVE_FIELDS(LadderProposalSave, ProposalId, PaymentAmount, IsGivenToPlayer)
CORVATH_SAVE_FIELDS(ProposalsLadderSave, ProposalsLadderId, LadderProposals, LastActivationDateTime, IsFreshActivation,
                    IsFreshDeactivation, IsWindowShown)
CORVATH_SAVE_FIELDS(ProposalsLaddersSave, ProposalsLadders)
CORVATH_SAVE_FIELDS(PurchaseReceipt, TransactionId, ProductId, RemovedAds)
CORVATH_SAVE_FIELDS(PurchasesSaveModel, BundlesSaves, ProposalsLaddersSave, Receipts)

}  // namespace Game::InAppPurchases

CORVATH_SAVE_COMPONENT(Game::InAppPurchases::PurchasesSaveModel, "InAppPurchases");
