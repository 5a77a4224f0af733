/*
 * Small components behind the gallery's buttons and its tab mark. Their services arrive through
 * Inject, which has to run before Start, because a Start that finds no signal bus subscribes to
 * nothing. UI parts are held as weak references and resolved at the moment of use, so a part that
 * is gone is skipped. Signals then show, hide or enable the parts, while presses go out to the
 * wallet, the carousel or the bus.
 */
#include "game/JigsawPuzzle/Views/JigsawButtons.h"

#include "ads/Advertiser/AdSignals.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Carousel/ScreensCarousel.h"

namespace Game {

void FreeChipButton::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawGallery> gallery,
                            std::shared_ptr<IJigsawPuzzleChipProvider> wallet,
                            std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
  signalBus_ = std::move(signalBus);
  gallery_ = std::move(gallery);
  wallet_ = std::move(wallet);
  // The first advertiser alone is asked for readiness. With an empty list the pointer is null and
  // Follow starts the button as not pressable.
  advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
}

void FreeChipButton::SetParts(engine::Button* button, engine::LayoutGroup* layoutGroup) {
  button_ = engine::MakeWeak(button);
  layoutGroup_ = engine::MakeWeak(layoutGroup);
}

void FreeChipButton::Start() {
  if (!signalBus_ || !gallery_ || !wallet_) return;  // a template built without the game's services
  delayedStart_ = engine::Tweens::DelayedCall(
      kStartDelaySeconds,
      [this, self = engine::MakeWeak(this)] {
        if (!self) return;
        // A gallery already completed is hidden without calling Follow, so no subscriptions are
        // made for it.
        if (IsGalleryCompleted()) {
          GetGameObject().SetActive(false);
        } else {
          Follow();
        }
        RefreshLayout();
      },
      true);
}

void FreeChipButton::OnDestroy() {
  // The subscribed handlers capture a bare `this`, so they must be dropped before the component
  // goes.
  delayedStart_.Kill();
  delayedLayout_.Kill();
  subscriptions_.clear();
}

void FreeChipButton::Follow() {
  subscriptions_.push_back(signalBus_->Subscribe<JigsawPuzzlePassed>([this] { HideWhenCompleted(); }));
  subscriptions_.push_back(signalBus_->Subscribe<ChipCountUpdated>([this] { HideWhenCompleted(); }));
  subscriptions_.push_back(signalBus_->Subscribe<JigsawPuzzlesSpawned>([this] { HideWhenCompleted(); }));
  // On a bus without this signal the button keeps the readiness read once below.
  if (signalBus_->IsDeclared<Corvath::Ads::RewardedAdAvailabilityChanged>()) {
    subscriptions_.push_back(signalBus_->Subscribe<Corvath::Ads::RewardedAdAvailabilityChanged>(
        [this](const Corvath::Ads::RewardedAdAvailabilityChanged& changed) { SetAdAvailable(changed.IsAvailable); }));
  }
  // An ad that was ready before the page sends no further change.
  SetAdAvailable(advertiser_ && advertiser_->IsRewardedAdReady());
}

// The free chip is worth having while a picture is left to open or the wallet falls short of the current one.
bool FreeChipButton::IsGalleryCompleted() const {
  // Both services are used unchecked; inside the class this is reached only after Start has found
  // them set.
  return JigsawGalleryRules::NoChipCanBeUsed(JigsawGalleryRules::ProgressOf(gallery_->Puzzles()),
                                             wallet_->ChipsCount());
}

void FreeChipButton::HideWhenCompleted() {
  if (!IsGalleryCompleted()) return;
  GetGameObject().SetActive(false);
  RefreshLayout();
}

void FreeChipButton::RefreshLayout() {
  if (engine::LayoutGroup* group = layoutGroup_.Get()) {
    group->SetEnabled(false);
    group->SetEnabled(true);
  }
  // Killing the pending call first makes a burst of signals end in one delayed rebuild. The new
  // call captures the weak group and not `this`, so it needs nothing from the button.
  delayedLayout_.Kill();
  delayedLayout_ = engine::Tweens::DelayedCall(
      kLayoutDelaySeconds,
      [group = layoutGroup_] {
        if (engine::LayoutGroup* live = group.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(*live);
      },
      true);
}

void FreeChipButton::SetAdAvailable(bool available) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(available);
}

void FreeChipButton::GetFreeChip() {
  if (wallet_) wallet_->WatchAdToGetChip();
}

void JigsawGalleryHomeButton::UpdateInteractivity() {
  // Without a status the button is disabled. The flag is read at Start and on later calls of this
  // method; no signal is followed here.
  if (engine::Button* button = button_.Get()) button->SetInteractable(status_ && status_->IsJigsawGalleryHomeButtonEnabled());
}

void JigsawGalleryHomeButton::GoHome() {
  if (ScreensCarousel* carousel = GetGameObject().GetComponentInParent<ScreensCarousel>()) {
    carousel->SwitchToScreen(carousel->MainScreenIndex());
  }
}

void CloseJigsawGalleryButton::CloseJigsawGallery() {
  if (signalBus_) signalBus_->Fire<JigsawGalleryClosed>();
}

void BlockableButton::Start() {
  if (!signalBus_) return;
  // The last signal wins, as nothing is counted: two DisableButtons followed by one EnableButtons
  // leave the button enabled.
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] { SetInteractable(false); }));
  subscriptions_.push_back(signalBus_->Subscribe<EnableButtons>([this] { SetInteractable(true); }));
}

void BlockableButton::SetInteractable(bool interactable) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(interactable);
}

void JigsawPuzzleReminder::Start() {
  if (!signalBus_) return;
  chipsChanged_ = signalBus_->Subscribe<ChipCountUpdated>([this] {
    UpdateState();
    // A change from 2 to 3 chips leaves the mark on, so the number is written again here and not
    // just when the mark appears.
    if (Enabled()) OnReminderEnabled();
  });
}

void JigsawPuzzleReminder::OnDestroy() {
  chipsChanged_.Reset();
  // The override replaces the base's clean-up, so the base must be called as well.
  Reminder::OnDestroy();
}

bool JigsawPuzzleReminder::NeedToRemind() {
  return wallet_ && progress_ && wallet_->AbleToPutChip() && progress_->NotAllPuzzlesPassed();
}

void JigsawPuzzleReminder::OnReminderEnabled() {
  if (engine::Text* text = chipsCount_.Get()) text->SetText(std::to_string(wallet_->ChipsCount()));
}

}  // namespace Game
