#pragma once

#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/Shared/Configs/IapConfigs/IapConfigs.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

// Grants the rewards of a collected proposal, in their order (coins to the wallet with the reason
// "ProposalsLadderReward", the other rewards as ClaimGift), and marks its saved entry collected. Subscribes
// at the container's start, before any ladder view, so the rewards are granted before the views react.
class ProposalsLadderRewardProvider final : public engine::IInitializable {
 public:
  static constexpr const char* CoinsRewardReason = "ProposalsLadderReward";

  using Inject =
      engine::Constructor<std::shared_ptr<IapConfigs>, std::shared_ptr<engine::SignalBus>,
                          std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<InAppPurchasesSaver>>;
  ProposalsLadderRewardProvider(std::shared_ptr<IapConfigs> configs, std::shared_ptr<engine::SignalBus> signals,
                                std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                                std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                                std::shared_ptr<InAppPurchasesSaver> saver)
      : configs_(std::move(configs)),
        signals_(std::move(signals)),
        wallet_(std::move(wallet)),
        money_(std::move(money)),
        saver_(std::move(saver)) {}

  void Initialize() override;

 private:
  void OnProposalsLadderRewardCollected(const ProposalsLadderRewardCollected& collected);
  void Grant(const LadderProposalItem& item);
  void MarkCollected(const LadderProposal& proposal);

  std::shared_ptr<IapConfigs> configs_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  engine::Subscription subscription_;
};

}  // namespace Game::InAppPurchases
