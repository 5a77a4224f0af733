#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "game/InAppPurchases/InAppItems/ILadderProposalCollector.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"

namespace Game::InAppPurchases {

// Where the progress of a rewarded proposal stands after one more watched ad.
struct RewardedAdProgress {
  std::int32_t PaymentAmount = 0;
  std::int32_t Price = 0;
  bool Collected = false;
  // False for a proposal that is not in the ladder (or was collected before): nothing was counted.
  bool Counted = false;
};

// The one way a ladder proposal is collected, from its window and from a store confirmation alike: fires
// ProposalsLadderRewardCollected (whose first handler, the reward provider, grants the rewards and marks
// the saved entry), then schedules the save. A proposal is collected at most once per activation: an
// already collected one (or one the ladder does not hold) is logged and left alone. Views learn of a
// collection from the signal. The ladder window completes the ladder when its last rewards window closes;
// a last collection with no ladder window open (a store confirmation) completes it here.
class LadderProposalCollection final : public ILadderProposalCollector {
 public:
  static constexpr const char* CoinsPurchaseReason = "LadderProposalPurchase";

  using Inject =
      engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IProposalsLaddersController>,
                          std::shared_ptr<InAppPurchasesSaver>, std::shared_ptr<Corvath::Wallet::IWallet>,
                          std::shared_ptr<Corvath::Currencies::MoneyFactory>, std::shared_ptr<Corvath::Ui::UiBuilder>>;
  LadderProposalCollection(std::shared_ptr<engine::SignalBus> signals,
                           std::shared_ptr<IProposalsLaddersController> controller,
                           std::shared_ptr<InAppPurchasesSaver> saver, std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                           std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                           std::shared_ptr<Corvath::Ui::UiBuilder> windows)
      : signals_(std::move(signals)),
        controller_(std::move(controller)),
        saver_(std::move(saver)),
        wallet_(std::move(wallet)),
        money_(std::move(money)),
        windows_(std::move(windows)) {}

  // Collects the proposal of that id (ignoring case); false when it is unknown or was collected already.
  bool ConfirmProposalCollect(const std::string& proposalId) override;
  // Spends the proposal's Price in coins ("LadderProposalPurchase") and collects it; with too few coins
  // nothing is spent and false is answered.
  bool TryBuyWithCoins(const std::string& proposalId);
  // Counts one watched rewarded ad (saved); the ad that reaches the Price collects the proposal.
  RewardedAdProgress AddWatchedRewardedAd(const std::string& proposalId);
  bool IsCollected(const std::string& proposalId);

 private:
  // The configured proposal and its saved entry, when both exist and it is not collected; logs otherwise.
  const LadderProposal* Collectable(const std::string& proposalId, LadderProposalSave*& entry);
  void CompleteWithoutWindow();

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<IProposalsLaddersController> controller_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game::InAppPurchases
