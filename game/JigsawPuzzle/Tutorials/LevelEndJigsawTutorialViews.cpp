/*
 * Runs the first tutorial step on the windows that end a level. The base view wires the gallery
 * button, reports the step's start and end on the bus, and drives the spotlight and hand; each
 * derived view waits for its own signal, blocks competing buttons and picks the rule that
 * completes the step. Inject has to come before Start, and StartTutorial before a tap counts. The
 * views of one window share the mask, whose visibility tells one view that the step is already
 * being shown.
 */
#include "game/JigsawPuzzle/Tutorials/LevelEndJigsawTutorialViews.h"

#include "engine/objects/GameObject.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"

namespace Game {
namespace {

// Sent with the started and ended signals, so listeners can tell this step from the gallery's
// steps 2 and 3.
constexpr std::int32_t kJigsawButtonStep = 1;

}  // namespace

void LevelEndJigsawTutorialView::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                        std::shared_ptr<JigsawTutorialRules> rules,
                                        std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                        std::vector<std::shared_ptr<ILevelEndMrec>> mrec) {
  signalBus_ = std::move(signalBus);
  rules_ = std::move(rules);
  applicationEvents_ = std::move(applicationEvents);
  // Just the first banner is used; an empty list leaves null, which HideBanner checks.
  mrec_ = mrec.empty() ? nullptr : mrec.front();
}

void LevelEndJigsawTutorialView::Start() {
  // Built without the application's services (a template check) there is nothing to guide.
  if (!signalBus_) return;
  if (engine::Button* button = jigsawGalleryButton.Get()) {
    // Holds the view weakly, because the button may outlive it.
    button->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->TutorialFinished();
    });
  }
  OnStart();
  quitting_ = applicationEvents_->SubscribeApplicationQuitting([this] {
    signalBus_->Fire(GiftBoxJigsawTutorialEnded{kJigsawButtonStep, TutorialResult::Uncompleted});
  });
  // Hidden from the outset, since SpotTaken reads a visible mask as a step being shown.
  SetShown(mask.Get(), false);
  SetShown(clickingHand.Get(), false);
}

void LevelEndJigsawTutorialView::StartTutorial() {
  signalBus_->Fire(GiftBoxJigsawTutorialStarted{kJigsawButtonStep});
  // Set before ShowHand can run, which does nothing without it.
  tutorialStarted_ = true;
  InvertedUiMask* spot = mask.Get();
  engine::Button* button = jigsawGalleryButton.Get();
  // Without a mask or a button there is nothing to spotlight, so the hand is tried at once.
  if (spot == nullptr || button == nullptr) return ShowHand();
  SetShown(spot, true);
  spot->PlaceMask(TutorialTargets::CentreOf(*engine::RectTransform::Of(button->GetGameObject())));
  spot->ScaleIn(1).OnComplete([self = engine::MakeWeak(this)] {
    if (self) self->ShowHand();
  });
}

void LevelEndJigsawTutorialView::ShowHand() {
  engine::Button* button = jigsawGalleryButton.Get();
  ClickingHandAnimation* hand = clickingHandAnimation.Get();
  // Checked again because the player may tap while the mask is still scaling in.
  if (button == nullptr || hand == nullptr || !tutorialStarted_) return;
  SetShown(clickingHand.Get(), true);
  hand->PlayTapOnTargetAnimation(TutorialTargets::CentreOf(*engine::RectTransform::Of(button->GetGameObject())));
}

void LevelEndJigsawTutorialView::TutorialFinished() {
  if (!tutorialStarted_) return;
  // Cleared before Complete, so a second tap, or one caused by its signals, cannot complete the
  // step twice.
  tutorialStarted_ = false;
  Complete();
  if (ClickingHandAnimation* hand = clickingHandAnimation.Get()) hand->StopAnimation();
  SetShown(clickingHand.Get(), false);
}

// The mask stays visible after a tap, so a view that has finished also gets true here and does not
// begin again.
bool LevelEndJigsawTutorialView::SpotTaken() const {
  const InvertedUiMask* spot = mask.Get();
  return !tutorialStarted_ && spot != nullptr && spot->GetGameObject().ActiveSelf();
}

void LevelEndJigsawTutorialView::RevealGalleryButton(const engine::WeakRef<AlphaFader>& fader) {
  if (AlphaFader* found = fader.Get()) {
    SetShown(found, true);
    found->FadeIn();
  }
  SetInteractable(jigsawGalleryButton, true);
}

void LevelEndJigsawTutorialView::HideBanner() {
  if (mrec_) mrec_->HideBanner();
}

void LevelEndJigsawTutorialView::SetInteractable(const engine::WeakRef<engine::Button>& button, bool interactable) {
  if (engine::Button* found = button.Get()) found->SetInteractable(interactable);
}

void LevelEndJigsawTutorialView::SetShown(const engine::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject().SetActive(shown);
}

void LevelEndJigsawTutorialView::OnDestroy() {
  // The handler captures this directly, so it must go before the view does. The id is empty if
  // Start returned early.
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
}

void LevelCompletedJigsawTutorialView::OnStart() {
  // Asked once and kept: the later start signal follows this answer, matching the buttons arranged
  // here.
  isTutorialActive_ = Rules().LevelCompletedNeedShowTutorial();
  if (isTutorialActive_) {
    HideBanner();
    SetInteractable(continueButton, false);
  }
  SetShown(jigsawGalleryButton.Get(), isTutorialActive_);
  SetShown(homeButton.Get(), !isTutorialActive_);
  tryStart_ = Signals().Subscribe<TryStartLevelCompletedJigsawTutorial>(
      [this] {
        if (isTutorialActive_ && !TutorialStarted()) StartTutorial();
      },
      Token());
}

void LevelCompletedJigsawTutorialView::OnDestroy() {
  tryStart_.Reset();
  LevelEndJigsawTutorialView::OnDestroy();
}

void GiftBoxJigsawTutorialView::OnStart() {
  SetInteractable(jigsawGalleryButton, false);
  animationsEnded_ = Signals().Subscribe<GiftBoxWindowAnimationSequenceFinished>([this] { Begin(); }, Token());
}

void GiftBoxJigsawTutorialView::Begin() {
  // The rules are asked when the boxes have opened, not at start-up.
  if (TutorialStarted() || SpotTaken() || !Rules().GiftBoxStepDue()) return;
  StartTutorial();
  SetInteractable(claimButton, false);
  RevealGalleryButton(fadeAnimation);
}

void GiftBoxJigsawTutorialView::LateUpdate() {
  // Repeated each frame, as the window may enable the claim again mid-step.
  if (TutorialStarted()) SetInteractable(claimButton, false);
}

void GiftBoxJigsawTutorialView::OnDestroy() {
  animationsEnded_.Reset();
  LevelEndJigsawTutorialView::OnDestroy();
}

void GreenGiftBoxJigsawTutorialView::OnStart() {
  SetInteractable(continueButton, false);
  SetInteractable(jigsawGalleryButton, false);
  tryStart_ = Signals().Subscribe<TryStartGreenGiftBoxJigsawTutorial>([this] { Begin(); }, Token());
}

void GreenGiftBoxJigsawTutorialView::Begin() {
  // The rules are not consulted here, so whoever sends the signal has to have decided that the
  // step is due.
  if (TutorialStarted() || SpotTaken()) return;
  HideBanner();
  SetInteractable(loseItButton, false);
  SetInteractable(getBoxButton, false);
  RevealGalleryButton(buttonsFader);
  StartTutorial();
}

void GreenGiftBoxJigsawTutorialView::OnDestroy() {
  // Drops its own subscription first, then lets the base release the quit handler.
  tryStart_.Reset();
  LevelEndJigsawTutorialView::OnDestroy();
}

}  // namespace Game
