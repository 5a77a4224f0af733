/*
 * Runs the tutorial window over the gallery and the command that opens it. Init waits for a lit
 * tile, OnFirstHighlight records the step as shown and hands over to StartStep, and OnChipOpened
 * ends the step, then either closes the window or goes on to the return to the last mode. The
 * buttons disabled in Init and the carousel locked in StartStep are released after the fade-out.
 * OnDestroy drops the subscriptions and the hand tween whatever stage was reached.
 */
#include "game/JigsawPuzzle/Tutorials/JigsawGalleryTutorial.h"

#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/JigsawPuzzle/Chip.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"

namespace Game {
namespace {

constexpr std::int32_t kGalleryStep = 2;
constexpr std::int32_t kReturnStep = 3;

}  // namespace

void JigsawGalleryTutorial::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                   std::shared_ptr<JigsawTutorialRules> rules, std::shared_ptr<ILevelProvider> levels,
                                   std::shared_ptr<JigsawGalleryHighlight> highlight,
                                   std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents) {
  signalBus_ = std::move(signalBus);
  rules_ = std::move(rules);
  levels_ = std::move(levels);
  highlight_ = std::move(highlight);
  applicationEvents_ = std::move(applicationEvents);
}

void JigsawGalleryTutorial::Init() {
  signalBus_->Fire(GiftBoxJigsawTutorialStarted{kGalleryStep});
  signalBus_->Fire<DisableButtons>();
  SetShown(hand.Get(), false);
  SetShown(tutorialText.Get(), false);
  highlighted_ = signalBus_->Subscribe<ChipHighlighted>(
      [this](const ChipHighlighted& highlighted) { OnFirstHighlight(highlighted.Chip); }, Token());
  // The wallet's change that opened the window may have lit the tile already.
  if (Chip* glowing = highlight_->CurrentChip()) OnFirstHighlight(glowing);
}

void JigsawGalleryTutorial::OnFirstHighlight(Chip* chip) {
  // A set quitting_ doubles as the mark that the step has started, so a second highlight cannot
  // start it again.
  if (chip == nullptr || quitting_) return;
  quitting_ = applicationEvents_->SubscribeApplicationQuitting(
      [this] { FireEnded(kGalleryStep, TutorialResult::Uncompleted); });
  highlighted_.Reset();
  // Stored when the step starts rather than when it ends, so a player who leaves midway is not
  // shown it again: the command tests this flag.
  rules_->Status().SetJigsawGalleryTutorialShown(true);
  StartStep(*chip);
}

void JigsawGalleryTutorial::StartStep(Chip& chip) {
  opened_ = signalBus_->Subscribe<ChipOpened>([this] { OnChipOpened(); }, Token());
  signalBus_->Fire<LockScreensCarousel>();
  // Held weakly, so RaiseChip can notice that the tile is gone and do nothing.
  chip_ = engine::MakeWeak(&chip);
  RaiseChip(highlightedChipYOffset);
  SetShown(tutorialText.Get(), true);
  SetShown(hand.Get(), true);
  if (AlphaFader* fader = tutorialWindowFader.Get()) fader->FadeIn();
  ClickingHandAnimation* pointer = handAnimation.Get();
  engine::Transform* handTransform = hand.Get();
  // Without a hand the step still runs, since the subscription that ends it is already in place.
  if (pointer == nullptr || handTransform == nullptr) return;
  engine::Vector3 onScreen = ClickingHandAnimation::GetWorldToScreenPosition(chip.GetTransform().Position());
  // Added after the conversion, so the offset is in screen units, unlike the tile's lift in world
  // units.
  onScreen.y += pointer->InitialOffset;
  handTransform->SetPosition(onScreen);
  if (BumpAnimation* bump = bumpAnimation.Get()) handTween_ = bump->StartAnimation();
}

void JigsawGalleryTutorial::OnChipOpened() {
  // Released first, so another opened tile cannot end the step twice.
  opened_.Reset();
  FireEnded(kGalleryStep, TutorialResult::Completed);
  RaiseChip(-highlightedChipYOffset);
  handTween_.Kill();
  // The callback may run after the window is gone, so it captures a weak reference and tests it.
  auto whenFaded = [self = engine::MakeWeak(this)] {
    if (!self) return;
    // A set flag means step 1 was completed, so step 3 follows; otherwise the window just closes.
    if (self->rules_->Status().GiftBoxJigsawTutorialShown()) {
      self->ReturnToLastMode();
    } else {
      self->Close();
    }
    self->signalBus_->Fire<EnableButtons>();
    self->signalBus_->Fire<UnlockScreensCarousel>();
  };
  AlphaFader* fader = tutorialWindowFader.Get();
  // With no fader the same ending runs at once, so the buttons and the carousel are still
  // released.
  if (fader == nullptr) return whenFaded();
  fader->FadeOut().OnComplete(whenFaded);
}

void JigsawGalleryTutorial::ReturnToLastMode() {
  signalBus_->Fire(GiftBoxJigsawTutorialStarted{kReturnStep});
  signalBus_->Fire<EnableButtons>();
  signalBus_->Fire<FadeIn>();
  // The mode is read after the delay, not before it, and any mode other than Mordane leads to
  // Sort.
  After(ReturnDelay, [this] {
    if (levels_->CurrentMode() == GameMode::Mordane) {
      signalBus_->Fire<Flow::SwitchToMordane>();
    } else {
      signalBus_->Fire<Flow::SwitchToSort>();
    }
    FireEnded(kReturnStep, TutorialResult::Completed);
    Close();
  });
}

void JigsawGalleryTutorial::RaiseChip(float offset) const {
  Chip* chip = chip_.Get();
  if (chip == nullptr) return;
  engine::Vector3 position = chip->GetTransform().Position();
  position.y += offset;
  chip->MoveToPosition(position);
}

void JigsawGalleryTutorial::FireEnded(std::int32_t step, const char* result) const {
  signalBus_->Fire(GiftBoxJigsawTutorialEnded{step, result});
}

void JigsawGalleryTutorial::OnDestroy() {
  // The quitting callback captures this, so it must be removed before the window goes.
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
  highlighted_.Reset();
  opened_.Reset();
  handTween_.Kill();
  TutorialView::OnDestroy();
}

void OpenJigsawGalleryTutorialCommand::Inject(std::shared_ptr<JigsawTutorialRules> rules,
                                              std::shared_ptr<JigsawGallery> gallery,
                                              std::shared_ptr<IJigsawPuzzleChipProvider> wallet,
                                              std::shared_ptr<Corvath::Ui::UiBuilder> windows) {
  rules_ = std::move(rules);
  gallery_ = std::move(gallery);
  wallet_ = std::move(wallet);
  windows_ = std::move(windows);
}

void OpenJigsawGalleryTutorialCommand::Perform() {
  // The shown flag is set only once a tile is lit, so the window search covers the time when a
  // window is open but still waiting for its tile.
  if (rules_->Status().JigsawGalleryTutorialShown() || windows_->FindWindow<JigsawGalleryTutorial>() != nullptr ||
      !gallery_->Active() || wallet_->ChipsCount() < 1 || !rules_->Config().isJigsawGalleryTutorialEnabled) {
    return;
  }
  windows_->CreateWindow<JigsawGalleryTutorial>(Corvath::Ui::UiRootType::Global).Init();
}

}  // namespace Game
