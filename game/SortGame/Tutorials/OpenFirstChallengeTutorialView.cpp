/*
 * Runs the challenges page's tutorial as two steps, each ended by a touch, with a wait for a
 * purchase between them. currentActiveTutorial_ goes 1, 0, 2, 0 on a full run, and every step
 * handler checks or sets it. The second step runs only if the config enables it; otherwise the
 * window closes after the first. At most one pointer handler is held at a time, and OnDestroy
 * releases whatever is still subscribed.
 */
#include "game/SortGame/Tutorials/OpenFirstChallengeTutorialView.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/Views/Windows/HomeWindow.h"
#include "game/SortGame/Tutorials/BuyChallengeButton.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/PlayChallengeButton.h"

namespace Game {
namespace {

// These numbers also travel in the started and ended signals. 0 is taken by the state between
// steps, so no step may use it.
constexpr std::int32_t BuyStep = 1;
constexpr std::int32_t PlayStep = 2;

// The first active marker of the kind in the first open home window, which holds the challenges page.
template <class TMarker>
engine::RectTransform* FindMarker(Corvath::Ui::UiBuilder& windows) {
  HomeWindow* home = windows.FindWindow<HomeWindow>();
  if (home == nullptr) return nullptr;
  // Inactive markers are skipped, so the hand never points at a button that is switched off. The
  // caller treats null as nothing to point at.
  for (TMarker* marker : home->GetGameObject().GetComponentsInChildren<TMarker>()) {
    if (marker->IsActiveAndEnabled()) return engine::RectTransform::Of(marker->GetGameObject());
  }
  return nullptr;
}

}  // namespace

void OpenFirstChallengeTutorialView::Inject(std::shared_ptr<VelloricGames::Input::IInputProvider> input,
                                            std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                            std::shared_ptr<MordaneConfigs> configs,
                                            std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                            std::shared_ptr<engine::SignalBus> signalBus) {
  input_ = std::move(input);
  windows_ = std::move(windows);
  configs_ = std::move(configs);
  applicationEvents_ = std::move(applicationEvents);
  signalBus_ = std::move(signalBus);
}

void OpenFirstChallengeTutorialView::Start() {
  // Built without the application's services (a template check) there is nothing to guide.
  if (!signalBus_) return;
  quitting_ = applicationEvents_->SubscribeApplicationQuitting([this] {
    // Quitting between the steps reports nothing, because the buy step has already sent its end
    // and the play step has not started.
    if (currentActiveTutorial_ > 0) {
      signalBus_->Fire(ChallengesPageTutorialEnded{currentActiveTutorial_, TutorialResult::Uncompleted});
    }
  });
  SubscribePointerDown(&OpenFirstChallengeTutorialView::EndBuyStep);
  StartStep(BuyStep);
  PointAtMarker<BuyChallengeButton>(verticalHandOffset);
}

void OpenFirstChallengeTutorialView::EndBuyStep() {
  // The touch may land anywhere, so a completed buy step means that the player touched the screen,
  // not that something was bought.
  if (currentActiveTutorial_ != BuyStep) return;
  HideHand();
  currentActiveTutorial_ = 0;
  signalBus_->Fire(ChallengesPageTutorialEnded{BuyStep, TutorialResult::Completed});
  DropPointerDown();
  if (!configs_->TutorialsConfig.challengesTutorialConfig.isPlayFirstChallengeTutorialEnabled) {
    Close();
    return;
  }
  // Any challenge's purchase; the window waits without a hand until then.
  challengeBought_ = signalBus_->Subscribe<ChallengeBought>([this] { StartPlayStep(); }, Token());
}

void OpenFirstChallengeTutorialView::StartPlayStep() {
  // Dropped first so that a second purchase cannot start the play step again.
  challengeBought_.Reset();
  StartStep(PlayStep);
  SubscribePointerDown(&OpenFirstChallengeTutorialView::EndPlayStep);
  PointAtMarker<PlayChallengeButton>(0);
}

void OpenFirstChallengeTutorialView::EndPlayStep() {
  if (currentActiveTutorial_ != PlayStep) return;
  DropPointerDown();
  HideHand();
  currentActiveTutorial_ = 0;
  signalBus_->Fire(ChallengesPageTutorialEnded{PlayStep, TutorialResult::Completed});
  Close();
}

void OpenFirstChallengeTutorialView::StartStep(std::int32_t step) {
  signalBus_->Fire(ChallengesPageTutorialStarted{step});
  currentActiveTutorial_ = step;
}

// Replaces the handler of the previous step, so one touch cannot end two steps. The IsClosing
// check ignores touches that arrive while the window is already on its way out.
void OpenFirstChallengeTutorialView::SubscribePointerDown(void (OpenFirstChallengeTutorialView::*onDown)()) {
  DropPointerDown();
  pointerDown_ = input_->OnPointerDown().Add([this, onDown](engine::Vector2) {
    if (!IsClosing()) (this->*onDown)();
  });
}

void OpenFirstChallengeTutorialView::DropPointerDown() {
  if (pointerDown_) input_->OnPointerDown().Remove(*pointerDown_);
  pointerDown_.reset();
}

template <class TMarker>
void OpenFirstChallengeTutorialView::PointAtMarker(float offset) {
  engine::RectTransform* marker = FindMarker<TMarker>(*windows_);
  ClickingHandAnimation* hand = clickingHandAnimation.Get();
  // Hand and animation go together: if either the marker or the animation is missing, the hand is
  // hidden rather than left standing at its old place.
  SetShown(clickingHand.Get(), marker != nullptr && hand != nullptr);
  if (marker == nullptr || hand == nullptr) return;
  engine::Vector3 target = TutorialTargets::CentreOf(*marker);
  // The offset is in canvas units and is scaled to match the target's position: with a scale of 2,
  // the default 50 raises the hand by 100.
  target.y += offset * TutorialTargets::CanvasScale(*this);
  hand->PlayTapOnTargetAnimation(target);
}

void OpenFirstChallengeTutorialView::HideHand() {
  if (ClickingHandAnimation* hand = clickingHandAnimation.Get()) hand->StopAnimation();
  SetShown(clickingHand.Get(), false);
}

void OpenFirstChallengeTutorialView::OnDestroy() {
  // Start may have returned before subscribing, or Inject may never have run, so each release
  // first checks that there is something to release.
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
  if (input_) DropPointerDown();
  challengeBought_.Reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
