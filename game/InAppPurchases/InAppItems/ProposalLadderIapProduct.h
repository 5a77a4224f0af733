#pragma once

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"
#include "game/InAppPurchases/InAppItems/IInAppProduct.h"
#include "game/InAppPurchases/InAppItems/ILadderProposalCollector.h"
#include "game/Shared/Configs/IapConfigs/ProposalsLaddersConfig.h"

namespace Game::InAppPurchases {

// A ladder proposal sold in the store, as a consumable. Its grant is the proposal's collection, whether or
// not the ladder window is open: the purchase processor saves it with the store's receipt.
class ProposalLadderIapProduct final : public IConsumableIapProduct {
 public:
  using Inject = engine::Constructor<engine::Lazy<ILadderProposalCollector>>;
  explicit ProposalLadderIapProduct(engine::Lazy<ILadderProposalCollector> collector)
      : collector_(std::move(collector)) {}

  void Init(LadderProposal proposalConfig) { proposalConfig_ = std::move(proposalConfig); }

  std::string Id() const override { return proposalConfig_.IapProductId; }
  void SetBought() override;

  const LadderProposal& ProposalConfig() const { return proposalConfig_; }

 private:
  engine::Lazy<ILadderProposalCollector> collector_;
  LadderProposal proposalConfig_;
};

}  // namespace Game::InAppPurchases
