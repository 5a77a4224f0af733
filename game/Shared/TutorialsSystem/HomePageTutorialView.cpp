/*
 * Leads the player from the pause button through the pause window's home button to the challenges
 * tab, one step at a time. Start() opens step 1; the SettingsWindowOpened signal moves on to step
 * 2, a tap on the home button to step 3, and the next pointer press closes the view. step_ guards
 * the handlers against late or repeated calls and is the number reported in the signals, while
 * target_ carries the current position to the hole and the hand.
 */
#include "game/Shared/TutorialsSystem/HomePageTutorialView.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Screen.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/Shared/Views/Windows/ShellWindows.h"

namespace Game {

void HomePageTutorialView::Inject(std::vector<std::shared_ptr<ISortGameWindowButtonsProvider>> sortGameWindowButtons,
                                  std::shared_ptr<engine::SignalBus> signalBus,
                                  std::shared_ptr<Corvath::Ui::UiBuilder> windowBuilder,
                                  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                  std::shared_ptr<MordaneTutorialsDataSaver> saver,
                                  std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput,
                                  std::shared_ptr<ILevelProvider> levelProvider,
                                  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
                                  engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>> levelTimeProvider) {
  // front() on an empty vector is undefined, hence the check. A null provider is allowed:
  // PointAtPauseButton() then ends the tutorial as it does for a missing button.
  sortGameWindowButtons_ = sortGameWindowButtons.empty() ? nullptr : std::move(sortGameWindowButtons.front());
  signalBus_ = std::move(signalBus);
  windowBuilder_ = std::move(windowBuilder);
  applicationEvents_ = std::move(applicationEvents);
  saver_ = std::move(saver);
  touchInput_ = std::move(touchInput);
  levelProvider_ = std::move(levelProvider);
  advertiser_ = std::move(advertiser);
  levelTimeProvider_ = std::move(levelTimeProvider);
}

void HomePageTutorialView::Start() {
  // Built without the application's services (a template check) there is nothing to guide.
  if (!signalBus_) return;
  // This check comes before the record is touched and before any signal, so closing here leaves
  // the tutorial due for a later visit.
  if (levelProvider_->CurrentMode() == GameMode::Mordane) {
    Close();
    return;
  }
  SetShown(clickingHandOriginalImage.Get(), true);
  SetShown(clickingHandCopyImage.Get(), false);
  advertiser_->HideBanner();
  SetShown(settingsTransparentButton.Get(), false);
  SetShown(homeTransparentButton.Get(), false);
  // The handler captures this, so the id is kept for OnDestroy() to unsubscribe. A view that is
  // already closing has reported its end and must not report another.
  quitting_ = applicationEvents_->SubscribeApplicationQuitting([this] {
    if (!IsClosing()) EndStep(TutorialResult::Uncompleted);
  });
  // Passed from its first step: leaving half-way does not bring it back.
  saver_->Record().IsHomePageTutorialPassed = true;
  saver_->Save();
  // Set before StartStep(), which reports step_ as it stands.
  step_ = 1;
  StartStep();
  signalBus_->Fire(BlockInput{});
  settingsWindowOpened_ =
      signalBus_->Subscribe<SettingsWindowOpened>([this] { After(HomeStepDelay, [this] { OnSettingsWindowOpened(); }); },
                                                  Token());
  // The hand stays hidden until Spotlight() has finished shrinking the hole.
  SetShown(clickingHand.Get(), false);
  PointAtPauseButton();
}

void HomePageTutorialView::PointAtPauseButton() {
  engine::RectTransform* pause = sortGameWindowButtons_ ? sortGameWindowButtons_->PauseButton() : nullptr;
  if (pause == nullptr) return EndWithMissingTarget("the sort game window's pause button");
  const float scale = TutorialTargets::CanvasScale(*this);
  // The offset is in canvas units and the centre in world units, so it is scaled first: with a
  // canvas scale of 0.5, an offset of (10, -4) moves the target by (5, -2).
  target_ = TutorialTargets::CentreOf(*pause) + engine::Vector3{settingsMaskOffset.x * scale, settingsMaskOffset.y * scale, 0};
  if (engine::Button* button = settingsTransparentButton.Get()) button->GetTransform().SetPosition(target_);
  if (InvertedUiMask* spot = mask.Get()) spot->UpdateMask(settingsButtonMaskSprite, engine::Image::Type::Simple, 1);
  Spotlight(settingsMaskScale, settingsTransparentButton.Get());
}

// Asks for the pause window but leaves step_ at 1. The step ends only when SettingsWindowOpened
// arrives, since step 2 needs the window's home button to exist.
void HomePageTutorialView::OpenSettings() {
  if (step_ != 1) return;
  signalBus_->Fire<OpenPauseWindow>();
  SetShown(settingsTransparentButton.Get(), false);
}

void HomePageTutorialView::OnSettingsWindowOpened() {
  // The subscription outlives step 1, so later openings of the window, or a second signal within
  // the delay, arrive here too and are dropped.
  if (step_ != 1) return;
  // EndStep() and StartStep() both read step_, so the increment has to stay between them: the
  // signals then say that 1 ended and 2 started.
  EndStep(TutorialResult::Completed);
  ++step_;
  SetShown(clickingHand.Get(), false);
  // Hidden while its sprite, size and place change; PointAtHomeButton() shows it again.
  SetShown(mask.Get(), false);
  if (InvertedUiMask* spot = mask.Get()) spot->UpdateMask(homeButtonMaskSprite, engine::Image::Type::Sliced, HomeButtonMaskSlice);
  StartStep();
  // The pause window has opened since this view did, so the view moves back to the end of its
  // parent's children.
  GetTransform().SetAsLastSibling();
  PointAtHomeButton();
}

void HomePageTutorialView::PointAtHomeButton() {
  auto* pauseWindow = windowBuilder_->FindWindow<ISortPauseWindow>();
  // A missing window and a window without a home button both give null and end the tutorial the
  // same way.
  engine::RectTransform* home = pauseWindow != nullptr ? pauseWindow->HomeButton() : nullptr;
  if (home == nullptr) return EndWithMissingTarget("the sort pause window's home button");
  target_ = TutorialTargets::CentreOf(*home);
  // Only the height comes from the button; across, the target is the middle of the screen, such as
  // 540 on a width of 1080.
  target_.x = static_cast<float>(engine::Screen::Width()) / 2;
  // The hole and the button take the home button's size: the template sizes them for the round settings
  // button, which would light only the middle of the wide home button.
  const engine::Vector2 size = TutorialTargets::SizeOnCanvasOf(*home, *this);
  TutorialTargets::Resize(homeTransparentButton.Get(), size);
  TutorialTargets::Resize(mask.Get(), size + engine::Vector2{TutorialTargets::HoleMargin, TutorialTargets::HoleMargin});
  if (engine::Button* button = homeTransparentButton.Get()) button->GetTransform().SetPosition(target_);
  SetShown(mask.Get(), true);
  // The mask already has the button's size, so it ends at scale 1, unlike step 1, which relies on
  // settingsMaskScale.
  Spotlight(1, homeTransparentButton.Get());
}

void HomePageTutorialView::GoToHome() {
  // A second tap during the wait must not end a step twice.
  if (step_ != 2) return;
  EndStep(TutorialResult::Completed);
  // Moves to 3 at once, before the wait, which is what makes the guard above reject a second tap.
  ++step_;
  signalBus_->Fire<FadeIn>();
  After(SwitchDelay, [this] {
    signalBus_->Fire<SwitchingToHomeInitial>();
    LastStep();
    // The provider may have no instance at this point; then there is no time to resume.
    if (LevelTimeProvider* time = levelTimeProvider_->Instance()) time->SetIsPaused(false);
  });
}

// Runs between the switch to home and step 3: swaps the hand's image and hides hand and hole, then
// waits LastStepDelay before looking for the home window's tab.
void HomePageTutorialView::LastStep() {
  SetShown(clickingHandCopyImage.Get(), true);
  SetShown(clickingHandOriginalImage.Get(), false);
  SetShown(clickingHand.Get(), false);
  SetShown(mask.Get(), false);
  After(LastStepDelay, [this] {
    if (auto* pause = windowBuilder_->FindWindow<PauseWindow>()) pause->Close();
    // Reported before the target is looked up, so a missing tab ends a step that has been started.
    StartStep();
    PointAtChallengesTab();
  });
}

void HomePageTutorialView::PointAtChallengesTab() {
  HomeWindow* home = windowBuilder_->FindWindow<HomeWindow>();
  if (home == nullptr || TutorialTargets::Find(*home, carouselPath) == nullptr) {
    return EndWithMissingTarget("the home carousel");
  }
  SetShown(homeTransparentButton.Get(), false);
  // The position is ignored: a press anywhere on the screen completes the step.
  pointerDown_ = touchInput_->OnPointerDown().Add([this](engine::Vector2) { OnPointerDown(); });
  // The mask's group stops taking raycasts, so that the press can also reach what lies beneath it.
  if (engine::CanvasGroup* group = maskCanvasGroup.Get()) {
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
  engine::RectTransform* challenges = TutorialTargets::Find(*home, challengesButtonPath);
  if (challenges == nullptr) return EndWithMissingTarget("the home carousel's challenges tab");
  target_ = TutorialTargets::CentreOf(*challenges);
  // This step has no hole and skips Spotlight(), so the hand is shown here directly.
  if (engine::Transform* hand = clickingHand.Get()) {
    hand->GetGameObject().SetActive(true);
    const float scale = challengeButtonTutorialScale;
    hand->SetLocalScale({scale, scale, scale});
  }
  PlayHand();
}

void HomePageTutorialView::OnPointerDown() {
  // The handler stays registered until OnDestroy(), so presses during closing still arrive and
  // would end the step again.
  if (IsClosing()) return;
  EndStep(TutorialResult::Completed);
  Close();
}

void HomePageTutorialView::Spotlight(float scale, engine::Button* button) {
  InvertedUiMask* spot = mask.Get();
  if (spot == nullptr) return PlayHand();
  spot->PlaceMask(target_);
  // The button could be destroyed while the hole shrinks, so the callback holds a weak reference
  // and resolves it only at the end. Until then the button stays hidden and cannot be tapped.
  engine::WeakRef<engine::Button> shown = engine::MakeWeak(button);
  spot->ScaleIn(scale).OnComplete([this, shown] {
    SetShown(shown.Get(), true);
    SetShown(clickingHand.Get(), true);
    PlayHand();
  });
}

void HomePageTutorialView::PlayHand() {
  if (ClickingHandAnimation* animation = clickingHandAnimation.Get()) animation->PlayTapOnTargetAnimation(target_);
}

// Skipping the step alone would leave the blocked input and the dim layer up for good.
void HomePageTutorialView::EndWithMissingTarget(const char* target) {
  engine::Log::Warning("[HomePageTutorial]: step " + std::to_string(step_) + " ends the tutorial: " + target +
                       " is missing.");
  EndStep(TutorialResult::Uncompleted);
  signalBus_->Fire(ResumeInput{});
  Close();
}

void HomePageTutorialView::StartStep() {
  engine::Log::Info("[HomePageTutorial]: step " + std::to_string(step_) + " started.");
  signalBus_->Fire(HomePageTutorialStarted{step_});
}

void HomePageTutorialView::EndStep(const char* result) {
  engine::Log::Info("[HomePageTutorial]: step " + std::to_string(step_) + " ended, " + result + ".");
  signalBus_->Fire(HomePageTutorialEnded{step_, result});
}

// The optionals are filled only once the matching subscription exists. A view without services, or
// one closed early in Start(), therefore skips both calls and never touches a null service.
void HomePageTutorialView::OnDestroy() {
  settingsWindowOpened_ = {};
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  if (pointerDown_) touchInput_->OnPointerDown().Remove(*pointerDown_);
  quitting_.reset();
  pointerDown_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
