/*
 * Builds a card for each configured proposal, takes payment when a card is tapped and leads the
 * player on to the next one. A tap collects a free proposal directly or pays with a rewarded ad,
 * coins or a store purchase, but none of these paths marks the card as collected. That starts with
 * the reward signal: OnProposalCollected opens a rewards window, and its closing runs
 * UpdateProposalViews, which saves, then unlocks and scrolls to the next card or announces
 * completion after the last. Inject has to come before Init, and OnDestroy gives back the input
 * that Init blocked.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderWindow.h"

#include <algorithm>

#include "ads/Advertiser/AdSignals.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/InAppPurchases/Saves/InAppPurchasesSaver.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {
void ProposalsLadderWindow::Inject(std::shared_ptr<ProposalsLaddersSettings> settings,
                                   std::shared_ptr<InAppPurchasesSaver> saver, std::shared_ptr<IIapStore> store,
                                   std::shared_ptr<engine::SignalBus> signals,
                                   std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                   std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                                   std::shared_ptr<LadderProposalCollection> collection,
                                   std::shared_ptr<IProposalsLaddersController> controller,
                                   engine::TemplateStore& templates) {
  settings_ = std::move(settings);
  saver_ = std::move(saver);
  store_ = std::move(store);
  signals_ = std::move(signals);
  windows_ = std::move(windows);
  advertiser_ = std::move(advertiser);
  collection_ = std::move(collection);
  controller_ = std::move(controller);
  // A plain pointer without ownership: the store has to outlive its use here, and while it is null
  // CreateLadderProposalsViews builds nothing.
  templates_ = &templates;
}

// Meant to run once per window, since another call would append a second set of cards and
// subscriptions.
void ProposalsLadderWindow::Init(const ProposalsLadderConfig& config) {
  controller_->SetWindowShown();
  signals_->Fire(CheckConnection{});
  // Paired with the ResumeInput fired in OnDestroy; dropping either one upsets the balance.
  signals_->Fire(BlockInput{});
  // Kept as the window's own copy before the cards are built, because the cards and all later
  // lookups by proposal or product id read from it.
  proposalsLadderConfig_ = config;
  CreateLadderProposalsViews();
  // Subscribed after the cards exist, so that a handler looking for a card can find it.
  subscriptions_.push_back(
      signals_->Subscribe<ProductPurchased>([this](const ProductPurchased& s) { OnProductPurchased(s); }));
  subscriptions_.push_back(signals_->Subscribe<ProductPurchaseFailed>(
      [this](const ProductPurchaseFailed& s) { OnProductPurchaseFailed(s); }));
  subscriptions_.push_back(
      signals_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>([this] { OnRewardedAdAvailabilityChanged(); }));
  subscriptions_.push_back(signals_->Subscribe<ProposalsLadderRewardCollected>(
      [this](const ProposalsLadderRewardCollected& s) { OnProposalCollected(s); }));
  ScrollAfter(parts_.startScrollDelay);
}

void ProposalsLadderWindow::CreateLadderProposalsViews() {
  if (parts_.ladderProposalsParent == nullptr || templates_ == nullptr) return;
  const auto& proposals = proposalsLadderConfig_.Proposals;
  // Counts cards and links together to stagger their animations. With three proposals the cards
  // start at 0, 2 and 4 times the delay and the links between them at 1 and 3 times.
  int slot = 0;
  for (std::size_t i = 0; i < proposals.size(); ++i) {
    const LadderProposal& proposal = proposals[i];
    const LadderProposalViewSettings* style = settings_->GetViewSettings(proposal.ProposalType);
    if (style == nullptr)
      IProposalsLaddersController::CustomLog("No card style for the proposal " + proposal.ProposalId +
                                             "; the template's stays.");
    engine::GameObject& card =
        templates_->Instantiate(settings_->LadderProposalViewTemplate, parts_.ladderProposalsParent);
    auto* view = card.GetComponent<LadderProposalView>();
    // A card without the view component gets no entry in the list, takes no animation slot and has
    // no link after it.
    if (view == nullptr) continue;
    const bool unlocked = saver_->IsLadderProposalUnlocked(proposal.ProposalId);
    const bool collected = saver_->IsLadderProposalCompleted(proposal.ProposalId);
    // Null when the save holds no entry for this proposal; the card then starts with a payment of
    // 0.
    const LadderProposalSave* saved = controller_->ProposalsLadderSave().GetProposalSaveData(proposal.ProposalId);
    view->Init(proposal.ProposalId, collected, unlocked, ItemData(proposal),
               style != nullptr ? style->ladderProposalItemView : DefaultLadderItemView);
    view->SetupView(collected, proposal.PriceType, saved != nullptr ? saved->PaymentAmount : 0, GetPrice(proposal),
                    style != nullptr ? style->ladderProposalBgSprite : std::string(), unlocked,
                    parts_.delayProposalAnimation * static_cast<float>(slot++));
    // Links stand only between cards, so the last proposal gets none.
    if (i + 1 < proposals.size()) {
      engine::GameObject& link =
          templates_->Instantiate(settings_->LadderProposalConnection, parts_.ladderProposalsParent);
      if (auto* connection = link.GetComponent<LadderProposalConnection>()) {
        connection->Init(proposal.ProposalId, !collected, parts_.delayProposalAnimation * static_cast<float>(slot),
                         signals_);
        connections_.push_back(connection);
      }
      ++slot;
    }
    view->OnClicked().AddListener([this](LadderProposalView& clicked) { OnProposalSelected(clicked); });
    // The list keeps the ladder's order, which UpdateProposalViews relies on to find the next
    // card.
    ladderProposalsViews_.push_back(view);
  }
}

// A store product the gateway knows nothing of (not initialised, not in its catalogue) shows a dash.
std::string ProposalsLadderWindow::GetPrice(const LadderProposal& proposal) {
  if (proposal.PriceType != LadderProposalPriceType::Iap) return std::to_string(proposal.Price);
  ProductInfo info;
  // A product can be found and still carry no metadata, so both are checked before the localized
  // price is read.
  if (store_->GetProductInfo(proposal.IapProductId, info) && info.MetaData) return info.MetaData->localizedPriceString;
  IProposalsLaddersController::CustomLog("No store information for " + proposal.IapProductId +
                                         "; its price shows a dash.");
  return "-";
}

std::vector<LadderProposalItemData> ProposalsLadderWindow::ItemData(const LadderProposal& proposal) const {
  std::vector<LadderProposalItemData> items;
  for (const LadderProposalItem& item : proposal.ProposalItems) {
    std::string icon = settings_->GetItemIcon(item.ItemId);
    if (icon.empty()) {
      IProposalsLaddersController::CustomLog("No icon for a reward of " + proposal.ProposalId +
                                             "; the row's own stays.");
    }
    // Added even when the icon is empty, so the reward and its count are not lost from the card.
    items.push_back({std::move(icon), item.Count});
  }
  return items;
}

// Ids are compared without regard to case. Null means that no card was built for the proposal, so
// callers have to check.
LadderProposalView* ProposalsLadderWindow::FindView(const std::string& proposalId) const {
  const auto found = std::find_if(
      ladderProposalsViews_.begin(), ladderProposalsViews_.end(),
      [&](LadderProposalView* v) { return engine::EqualsIgnoringCase(v->LadderProposalId(), proposalId); });
  return found == ladderProposalsViews_.end() ? nullptr : *found;
}

engine::Task<void> ProposalsLadderWindow::OnProposalSelected(LadderProposalView& view) {
  // The button animation rests while a payment is tried; a refused coin purchase, a failed store
  // purchase or an ad that leaves part of the price open starts it again.
  view.StopButtonAnimation();
  const LadderProposal* proposal = proposalsLadderConfig_.FindProposal(view.LadderProposalId());
  if (proposal == nullptr) {
    IProposalsLaddersController::CustomLog("No configured proposal " + view.LadderProposalId() + ".");
    co_return;
  }
  switch (proposal->PriceType) {
    case LadderProposalPriceType::Free:
      // Nothing on the card changes here; the collection's signal drives the rewards window and
      // the card's update.
      ConfirmProposalCollect(proposal->ProposalId);
      break;
    case LadderProposalPriceType::RewardedAds:
      // The card is passed as a weak reference because it may be destroyed while the ad is
      // playing.
      co_await PayWithRewardedAd(*proposal, engine::MakeWeak(&view));
      break;
    case LadderProposalPriceType::Coins:
      if (!collection_->TryBuyWithCoins(proposal->ProposalId)) view.PlayButtonAnimation();
      break;
    case LadderProposalPriceType::Iap:
      co_await PayInStore(*proposal);
      break;
  }
}

// The collection keeps the progress in the saved entry, so a window closed while the ad plays finds it at its
// next opening.
engine::Task<void> ProposalsLadderWindow::PayWithRewardedAd(const LadderProposal& proposal,
                                                            engine::WeakRef<LadderProposalView> view) {
  // The id and the collection are copied into the coroutine because the window, and with it the
  // configuration that proposal refers to, may be gone when the ad ends. No member is touched
  // after the wait.
  const std::string id = proposal.ProposalId;
  const std::shared_ptr<LadderProposalCollection> collection = collection_;
  const Corvath::Ads::ShownAdResult shown = co_await advertiser_->ShowRewardedAd(RewardedPlacement);
  if (shown.AdResult != Corvath::Ads::AdResult::Watched) co_return;
  const RewardedAdProgress progress = collection->AddWatchedRewardedAd(id);
  // The progress has been recorded by now. The card is updated only if the ad counted, the price
  // is not yet complete and the card still exists; a completed price is left to
  // OnProposalCollected.
  if (!progress.Counted || progress.Collected || !view) co_return;
  view.Get()->UpdateView(progress.PaymentAmount, progress.Price);
  view.Get()->PlayButtonAnimation();
}

engine::Task<void> ProposalsLadderWindow::PayInStore(const LadderProposal& proposal) {
  // Copied before the coroutine suspends, so the request after the delay does not depend on the
  // proposal reference.
  const std::string productId = proposal.IapProductId;
  signals_->Fire(CheckConnection{});
  // Closes a progress window left from an earlier attempt, since only one reference is kept.
  ClosePurchaseProgress();
  purchaseProgressWindow_ =
      engine::MakeWeak(&windows_->CreateWindow<PurchaseProgressWindow>(Corvath::Ui::UiRootType::Global));
  // The code after the delay uses the window's members, so the coroutine is first tied to the
  // window's token.
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(PurchaseRequestWaitSeconds);
  // If the request is accepted, the progress window stays until a purchased or failed signal
  // arrives; if it is refused, it closes right away.
  if (!store_->InitiatePurchaseRequest(productId, std::nullopt)) ClosePurchaseProgress();
}

bool ProposalsLadderWindow::IsPurchaseInProgress() const {
  // A progress window that is already closing no longer counts as a purchase in progress.
  return purchaseProgressWindow_ && !purchaseProgressWindow_.Get()->IsClosing();
}

void ProposalsLadderWindow::ClosePurchaseProgress() {
  if (PurchaseProgressWindow* progress = purchaseProgressWindow_.Get()) progress->Close();
  // Cleared so that another call finds nothing to close.
  purchaseProgressWindow_ = {};
}

// The store's delivery collects the proposal by itself, window or no window; here the purchase only ends.
void ProposalsLadderWindow::OnProductPurchased(const ProductPurchased& purchased) {
  // Runs before the product lookup, so the progress window closes even for a product that is not
  // on the ladder.
  ClosePurchaseProgress();
  if (proposalsLadderConfig_.FindProposalByProduct(purchased.ProductId) == nullptr) return;
  IProposalsLaddersController::CustomLog("Ladder product bought: " + purchased.ProductId);
}

void ProposalsLadderWindow::OnProductPurchaseFailed(const ProductPurchaseFailed& failed) {
  ClosePurchaseProgress();
  const LadderProposal* proposal = proposalsLadderConfig_.FindProposalByProduct(failed.ProductId);
  if (proposal == nullptr) return;
  // The animation stopped by the tap starts again, as the proposal is still there to be bought.
  if (LadderProposalView* view = FindView(proposal->ProposalId)) view->PlayButtonAnimation();
}

void ProposalsLadderWindow::OnRewardedAdAvailabilityChanged() {
  const bool ready = advertiser_->IsRewardedAdReady();
  // Every card gets the new state, whatever its price type.
  for (LadderProposalView* view : ladderProposalsViews_) view->UpdateRewardedAvailability(ready);
}

void ProposalsLadderWindow::ConfirmProposalCollect(const std::string& proposalId) {
  collection_->ConfirmProposalCollect(proposalId);
}

// Every collection, this window's or the store's, shows its rewards once.
void ProposalsLadderWindow::OnProposalCollected(const ProposalsLadderRewardCollected& collected) {
  const LadderProposal* proposal = proposalsLadderConfig_.FindProposal(collected.LadderProposalId);
  LadderProposalView* view = proposal != nullptr ? FindView(proposal->ProposalId) : nullptr;
  if (view == nullptr || view->IsProposalCollected()) return;
  // The card is marked as collected only when its rewards window closes. Until then this list is
  // what stops a repeated signal from opening a second rewards window.
  const bool shown = std::any_of(rewardsShownFor_.begin(), rewardsShownFor_.end(), [&](const std::string& id) {
    return engine::EqualsIgnoringCase(id, proposal->ProposalId);
  });
  if (shown) return;
  rewardsShownFor_.push_back(proposal->ProposalId);
  CreateProposalRewardsWindow(*proposal, *view);
}

void ProposalsLadderWindow::CreateProposalRewardsWindow(const LadderProposal& proposal, LadderProposalView& view) {
  auto& rewards = windows_->CreateWindow<LadderProposalRewardsWindow>(Corvath::Ui::UiRootType::Global);
  rewards.Init(view.Items());
  rewardsWindow_ = engine::MakeWeak(&rewards);
  const std::string id = proposal.ProposalId;
  // The listener needs its own id to remove itself, but the id is known only after AddListener
  // returns, so both sides share this storage.
  auto listener = std::make_shared<engine::UiEvent<>::ListenerId>();
  *listener = rewards.OnClose().AddListener(
      [this, id, listener, self = engine::MakeWeak(this), r = engine::MakeWeak(&rewards)] {
        // Removed on the first call so that the closing is handled once; this comes before the
        // check of the ladder window because the rewards window may outlive it.
        if (LadderProposalRewardsWindow* live = r.Get()) live->OnClose().RemoveListener(*listener);
        // The lookups below go through this window's members, so they must not run once it has
        // been destroyed.
        if (!self) return;
        const LadderProposal* found = proposalsLadderConfig_.FindProposal(id);
        LadderProposalView* card = found != nullptr ? FindView(id) : nullptr;
        if (card != nullptr) UpdateProposalViews(*found, *card);
      });
}

void ProposalsLadderWindow::UpdateProposalViews(const LadderProposal& proposal, LadderProposalView& view) {
  view.SetProposalCollected();
  // Stores the full price as paid, so a card rebuilt from the save shows a finished payment.
  if (LadderProposalSave* saved = controller_->ProposalsLadderSave().GetProposalSaveData(proposal.ProposalId)) {
    saved->IsGivenToPlayer = true;
    saved->PaymentAmount = proposal.Price;
  }
  // Saved before the next card is unlocked or completion is announced, so listeners to that signal
  // find the progress already written.
  saver_->Save();
  const auto at = std::find(ladderProposalsViews_.begin(), ladderProposalsViews_.end(), &view);
  if (at == ladderProposalsViews_.end()) return;
  // With cards A, B and C, collecting A goes on to unlock B, while collecting C has no next card
  // and announces the completed ladder instead.
  if (at + 1 == ladderProposalsViews_.end()) {
    signals_->Fire(ProposalsLadderCompleted{controller_->LadderStartTimeStamp(), controller_->NowTimeStamp()});
    return;
  }
  scrollDelayTween_.Kill();
  (*(at + 1))->Unlock();
  ScrollAfter(parts_.scrollDelay);
}

void ProposalsLadderWindow::ScrollAfter(float seconds) {
  // At most one scroll is pending: a new request replaces the old one, for instance the opening
  // scroll when a proposal is collected early.
  scrollDelayTween_.Kill();
  scrollDelayTween_ = engine::Tweens::DelayedCall(
      seconds,
      [self = engine::MakeWeak(this)] {
        // The weak reference is tested first, so a call that comes after the window's destruction
        // does nothing.
        if (self) self.Get()->ScrollToLastUnlockedProposal();
      },
      /*unscaled=*/true);
}

void ProposalsLadderWindow::ScrollToLastUnlockedProposal() {
  const auto target =
      std::find_if(ladderProposalsViews_.rbegin(), ladderProposalsViews_.rend(),
                   [](LadderProposalView* v) { return v->IsProposalUnlocked() && !v->IsProposalCollected(); });
  if (target == ladderProposalsViews_.rend() || parts_.scrollRect == nullptr || parts_.content == nullptr) return;
  // The card positions read below come from the layout, so it is brought up to date first;
  // otherwise the target could be computed from old places.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parts_.content);
  scrollTween_.Kill();
  const engine::Transform& scroll = parts_.scrollRect->GetTransform();
  const engine::Transform& card = (*target)->GetTransform();
  // Both points are taken into the scroll view's local space, so their difference is in the same
  // units whatever the scale of the canvas.
  const engine::Vector3 contentAt = scroll.InverseTransformPoint(parts_.content->Position());
  const engine::Vector3 cardAt = scroll.InverseTransformPoint(card.Position());
  const auto* cardRect = dynamic_cast<const engine::RectTransform*>(&card);
  const float height = cardRect != nullptr ? cardRect->GetRect().height : 0.0f;
  // For example, content at y 100, a card at y -500 and a card height of 200 give 100 + 500 - 100
  // = 500. Without a RectTransform the height counts as 0.
  const engine::Vector2 end{contentAt.x - cardAt.x, contentAt.y - cardAt.y - height / 2};
  // Leftover scrolling speed would otherwise pull the content against the tween.
  parts_.scrollRect->StopMovement();
  scrollTween_ = engine::UiTweens::AnchoredMove(*parts_.content, end, parts_.scrollDuration).SetUpdate(true);
}

void ProposalsLadderWindow::OnDestroy() {
  // Both tweens are stopped first, as they act on this window and its content.
  scrollTween_.Kill();
  scrollDelayTween_.Kill();
  signals_->Fire(ResumeInput{});
  signals_->Fire(
      ProposalsLadderWindowClosed{controller_->LadderStartTimeStamp(), controller_->CollectedProposalsCount()});
  // The handlers capture this window, so they are dropped before the base class finishes the
  // teardown.
  subscriptions_.clear();
  Window::OnDestroy();
}

}  // namespace Game::InAppPurchases
