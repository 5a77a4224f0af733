/*
 * Connects the hint button to the hint provider. A click plays the sound, blocks input and asks
 * the provider for a hint; the provider's events then come back to redraw the stock and to set
 * whether the button can be pressed. The idle bump listens to that last change, so a reminder that
 * arrived at a bad moment can still be carried out.
 */
#include "game/ShapesGame/Views/HintView.h"

#include <string>

#include "ads/Advertiser/AdSignals.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game::Shapes {

void HintView::Inject(std::shared_ptr<IHintProvider> hints, std::shared_ptr<engine::SignalBus> signalBus,
                      std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                      std::vector<std::shared_ptr<MordaneGameSounds>> sounds, std::shared_ptr<ILevelProvider> levels) {
  GameWindowButton::Inject(std::move(levels), std::move(signalBus));
  hints_ = std::move(hints);
  advertiser_ = OptionalAdvertiser(std::move(advertiser));
  sounds_ = std::move(sounds);
}

void HintView::Start() {
  GameWindowButton::Start();
  engine::Button* button = GetGameObject().GetComponent<engine::Button>();
  button_ = engine::MakeWeak(button);
  SetButton(button);
  if (button != nullptr) click_ = button->OnClick().AddListener([this] { UseHint(); });
  // Draws the current stock at once, since the subscription below only reports later changes.
  ShowHintsCount(hints_->HintCount());
  subscriptions_.push_back(hints_->OnHintCountChange([this](const HintCountChanged& changed) { ShowHintsCount(changed.count); }));
  subscriptions_.push_back(hints_->OnHintUsed([this] { FollowHintedPiece(); }));
  engine::SignalBus& bus = Signals();
  // The ad signal is subscribed to only where it has been declared, so the button also works in a
  // setup without it.
  if (bus.IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    subscriptions_.push_back(bus.Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& e) { OnRewardedAdAvailabilityChanged(e.IsAvailable); }));
  }
  subscriptions_.push_back(bus.Subscribe<FigurePartIsPutInHole>([this] { FollowHintedPiece(); }));
  // An ad loaded before this level's HUD existed sends no further change, so the button starts from the
  // advertiser's answer now.
  OnRewardedAdAvailabilityChanged(advertiser_.IsRewardedAdReady());
}

// The callbacks capture this view, so they are released before the base is torn down. The button
// is held weakly and may already be gone, in which case there is no listener left to remove.
void HintView::OnDestroy() {
  subscriptions_.clear();
  if (engine::Button* button = button_.Get()) button->OnClick().RemoveListener(click_);
  GameWindowButton::OnDestroy();
}

// Zero and negative counts both show the ad badge with a blank number; a count of 3 shows "3" and
// hides the badge. Parts that were not set are skipped.
void HintView::ShowHintsCount(int count) {
  const bool empty = count <= 0;
  if (parts_.adImage != nullptr) parts_.adImage->SetActive(empty);
  if (parts_.countImage != nullptr) parts_.countImage->SetActive(!empty);
  if (parts_.count != nullptr) parts_.count->SetText(empty ? std::string() : std::to_string(count));
}

void HintView::OnRewardedAdAvailabilityChanged(bool available) {
  // With hints in stock, ads have no say in the button's state.
  if (hints_->HintCount() > 0) return;
  SetInteractable(available && !hints_->HintedFiguresNotOnPositions());
}

// A lit outline keeps the button off until its piece stands on its solved place.
void HintView::FollowHintedPiece() {
  SetInteractable(!hints_->HintedFiguresNotOnPositions());
  // Sends the state read back from the button, which is false if the button no longer exists, and
  // does so on every call, even when nothing changed.
  interactableChanged_.Invoke(IsInteractable());
}

void HintView::SetInteractable(bool interactable) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(interactable);
}

void HintView::UseHint() {
  for (const auto& sounds : sounds_) sounds->Hint();
  // Input is blocked before the provider is asked, so the block is in place while the hint is
  // being carried out.
  Signals().Fire<BlockInput>();
  hints_->TryUseHint();
}

void HintRemindedButton::Start() {
  RemindedButton::Start();
  // The view has to be set before Start(), otherwise no listener is added and a postponed reminder
  // is not picked up.
  if (HintView* view = hintView_.Get()) {
    interactable_ = view->ButtonInteractableChanged().AddListener([this](bool) {
      // Calls the base animation directly, because the reminder has already been recorded.
      if (isReminded_ && HintUsable()) RemindedButton::StartBumpAnimation();
    });
  }
}

void HintRemindedButton::OnDestroy() {
  RemindedButton::OnDestroy();
  if (HintView* view = hintView_.Get()) view->ButtonInteractableChanged().RemoveListener(interactable_);
}

void HintRemindedButton::StartBumpAnimation() {
  // Recorded before the check, so a reminder that finds the button off is kept and starts the bump
  // when the view next reports a usable button.
  isReminded_ = true;
  if (HintUsable()) RemindedButton::StartBumpAnimation();
}

}  // namespace Game::Shapes
