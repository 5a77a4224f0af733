#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/InAppPurchases/ProposalsLadder/IProposalsLaddersController.h"
#include "game/InAppPurchases/ProposalsLadder/LadderProposalCollection.h"
#include "game/InAppPurchases/ProposalsLadder/ProposalsLaddersSettings.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderProposalViews.h"
#include "game/InAppPurchases/Stores/IIapStore.h"
#include "game/Shared/IProposalsLadderWindow.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {

// The offer ladder: a scrolling chain of proposal cards joined by connectors. Only the first uncollected
// proposal can be paid: free, with rewarded ads, coins or a store purchase. Whichever way a proposal is
// collected (here, or a store delivery while the window was closed or pending), the window learns it from
// `ProposalsLadderRewardCollected`, shows the rewards and then unlocks the next card.
class ProposalsLadderWindow final : public Corvath::Ui::Window, public IProposalsLadderWindow {
 public:
  static constexpr const char* RewardedPlacement = "LadderProposalPurchase";
  static constexpr double PurchaseRequestWaitSeconds = 1;
  // The reward rows of a proposal kind without a style.
  static constexpr const char* DefaultLadderItemView = "UI/LadderProposalItemView";

  struct Parts {
    engine::Transform* ladderProposalsParent = nullptr;
    float delayProposalAnimation = 0.5f;
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* content = nullptr;
    float scrollDuration = 0.3f;
    float startScrollDelay = 0.3f;
    float scrollDelay = 0.3f;
  };

  // Coins are spent and ads counted by the collection, which collects the proposal they pay for.
  void Inject(std::shared_ptr<ProposalsLaddersSettings> settings, std::shared_ptr<InAppPurchasesSaver> saver,
              std::shared_ptr<IIapStore> store, std::shared_ptr<engine::SignalBus> signals,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
              std::shared_ptr<LadderProposalCollection> collection,
              std::shared_ptr<IProposalsLaddersController> controller, engine::TemplateStore& templates);
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void Init(const ProposalsLadderConfig& config);
  engine::Task<void> OnProposalSelected(LadderProposalView& view);
  void OnProductPurchased(const ProductPurchased& purchased);
  void OnProductPurchaseFailed(const ProductPurchaseFailed& failed);
  void OnRewardedAdAvailabilityChanged();

  const std::vector<LadderProposalView*>& ProposalViews() const { return ladderProposalsViews_; }
  const std::vector<LadderProposalConnection*>& Connections() const { return connections_; }
  bool IsPurchaseInProgress() const;

 protected:
  void OnDestroy() override;

 private:
  void CreateLadderProposalsViews();
  std::string GetPrice(const LadderProposal& proposal);
  std::vector<LadderProposalItemData> ItemData(const LadderProposal& proposal) const;
  LadderProposalView* FindView(const std::string& proposalId) const;
  engine::Task<void> PayWithRewardedAd(const LadderProposal& proposal, engine::WeakRef<LadderProposalView> view);
  engine::Task<void> PayInStore(const LadderProposal& proposal);
  void ClosePurchaseProgress();
  void ConfirmProposalCollect(const std::string& proposalId);
  void OnProposalCollected(const ProposalsLadderRewardCollected& collected);
  void CreateProposalRewardsWindow(const LadderProposal& proposal, LadderProposalView& view);
  void UpdateProposalViews(const LadderProposal& proposal, LadderProposalView& view);
  void ScrollToLastUnlockedProposal();
  void ScrollAfter(float seconds);

  Parts parts_;
  std::shared_ptr<ProposalsLaddersSettings> settings_;
  std::shared_ptr<InAppPurchasesSaver> saver_;
  std::shared_ptr<IIapStore> store_;
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  std::shared_ptr<LadderProposalCollection> collection_;
  std::shared_ptr<IProposalsLaddersController> controller_;
  engine::TemplateStore* templates_ = nullptr;

  ProposalsLadderConfig proposalsLadderConfig_;
  engine::WeakRef<PurchaseProgressWindow> purchaseProgressWindow_;
  engine::WeakRef<LadderProposalRewardsWindow> rewardsWindow_;
  std::vector<LadderProposalView*> ladderProposalsViews_;
  std::vector<LadderProposalConnection*> connections_;
  std::vector<std::string> rewardsShownFor_;
  engine::Tween scrollTween_;
  engine::Tween scrollDelayTween_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::InAppPurchases
