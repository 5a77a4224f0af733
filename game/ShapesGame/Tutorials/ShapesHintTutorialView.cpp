/*
 * Waits for a quiet spell in a started level, then shows a hand tapping the hint button. Signals
 * and selector events meet in UpdateTutorialState, which restarts the wait while the hand is
 * hidden and ends the tutorial once it is shown. StartTimer arms delayTween_, ShowHint runs when
 * it elapses, and HideHint reports the outcome and closes the view. isHintShown_ is set once and
 * not cleared here, so a view shows its hand at most once.
 */
#include "game/ShapesGame/Tutorials/ShapesHintTutorialView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tweens/Tweens.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"

namespace Game::Shapes {

void ShapesHintTutorialView::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                    std::vector<std::shared_ptr<IHintTutorialTarget>> hints,
                                    std::shared_ptr<FigureSelector> figureSelector,
                                    std::shared_ptr<MordaneConfigs> configs,
                                    std::shared_ptr<ILevelProvider> levelProvider,
                                    std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
                                    std::shared_ptr<IGameStatusProvider> gameStatusProvider,
                                    std::shared_ptr<ShapesTutorialsSaver> saver,
                                    std::vector<std::shared_ptr<IRouletteWindowState>> roulette) {
  signalBus_ = std::move(signalBus);
  hints_ = std::move(hints);
  figureSelector_ = std::move(figureSelector);
  configs_ = std::move(configs);
  levelProvider_ = std::move(levelProvider);
  advertiser_ = OptionalAdvertiser(std::move(advertiser));
  gameStatusProvider_ = std::move(gameStatusProvider);
  saver_ = std::move(saver);
  roulette_ = std::move(roulette);
}

void ShapesHintTutorialView::OnEnable() {
  TutorialView::OnEnable();
  // Enabling the view again must not subscribe twice, or each signal would be handled twice.
  if (!signalBus_ || isSubscribed_) return;
  isSubscribed_ = true;
  const auto update = [this] { UpdateTutorialState(); };
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartDeselectionDone>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarting>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarting>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCompleted>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelFailing>(update, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<LevelFailed>(update, Token()));
  // Ends the tutorial only when the hand is up; during the wait HideHint returns at once.
  subscriptions_.push_back(signalBus_->Subscribe<PauseGame>([this] { HideHint(HintUsedState::No); }, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<TryUseShapesHint>(
      [this](const TryUseShapesHint& use) { OnTryUseShapesHint(use); }, Token()));
}

void ShapesHintTutorialView::Start() {
  SetShown(clickingHand.Get(), false);
  if (!signalBus_) return;
  figureSelected_ = figureSelector_->OnFigureSelected().AddListener([this](Figure&) { UpdateTutorialState(); });
  placedInHole_ = figureSelector_->OnFigurePlacedInHole().AddListener([this] { UpdateTutorialState(); });
}

// An event 4 seconds into a 10 second wait starts a full 10 seconds again, so the hand comes only
// after an unbroken pause in play.
void ShapesHintTutorialView::UpdateTutorialState() {
  if (isHintShown_) {
    HideHint(HintUsedState::No);
  } else {
    StartTimer();
  }
}

// A hint can come from the stock or from a rewarded ad: no hints with an ad ready is enough, as
// are two hints without an ad. Either way the button must be interactable.
bool ShapesHintTutorialView::CanHaveHint() const {
  const IHintTutorialTarget* hints = Hints();
  return hints != nullptr && (hints->HintCount() > 0 || advertiser_.IsRewardedAdReady()) &&
         hints->IsHintButtonInteractable();
}

bool ShapesHintTutorialView::RouletteOpen() const {
  return std::ranges::any_of(roulette_, [](const auto& roulette) { return roulette->IsRouletteWindowOpen(); });
}

void ShapesHintTutorialView::StartTimer() {
  if (isHintShown_) return;
  // Drops the earlier wait before the checks, so at most one is pending and none survives when the
  // checks fail.
  StopWaiting();
  // No wait is armed here, but the next subscribed event runs the checks again.
  if (!CanHaveHint() || gameStatusProvider_->CurrentStatus()->State != GameState::LevelStarted) {
    SetShown(clickingHand.Get(), false);
    return;
  }
  delayTween_ = engine::Tweens::DelayedCall(
                    configs_->TutorialsConfig.shapesTutorialConfig.hintTutorialWaitTime, [this] { ShowHint(); }, true)
                    .SetTarget(*this);
}

// The counter is saved at once: the hand may not show again after a quit before any other save.
void ShapesHintTutorialView::ShowHint() {
  if (RouletteOpen()) {
    engine::Log::Info("Cannot show hint - roulette window is currently opened.");
    // Starts the whole wait over, and the saved counter is not raised for this attempt.
    StartTimer();
    return;
  }
  const engine::RectTransform* button = Hints() != nullptr ? Hints()->HintButton() : nullptr;
  // Gives up without counting. As isHintShown_ is still false, the next event can arm a new wait.
  if (button == nullptr) return;
  // From here on the next update ends the tutorial instead of arming a wait.
  isHintShown_ = true;
  ++saver_->LastSave().HintTutorialCounter;
  saver_->Save();
  SetShown(clickingHand.Get(), true);
  if (ClickingHandAnimation* animation = clickingHandAnimation.Get()) {
    animation->PlayTapOnTargetAnimation(TutorialTargets::CentreOf(*button));
  }
}

// A press with no free hints and a finished ad is reported as AdCompleted. A press before the hand
// is shown is ignored by HideHint and leaves the wait running.
void ShapesHintTutorialView::OnTryUseShapesHint(const TryUseShapesHint& use) {
  HideHint(HintUsedStateOf(use.HasFreeHints, use.UsedAdSuccessfully));
}

void ShapesHintTutorialView::HideHint(HintUsedState state) {
  // The closing check keeps the outcome to one report when more events arrive while the view is on
  // its way out.
  if (!isHintShown_ || IsClosing()) return;
  signalBus_->Fire(HintTutorialSignal{levelProvider_->CurrentLevelNumber(), state});
  StopWaiting();
  SetShown(clickingHand.Get(), false);
  Close();
}

// Keeps ShowHint from running out of a wait that was replaced, or after the view is hidden or
// destroyed.
void ShapesHintTutorialView::StopWaiting() { delayTween_.Kill(); }

void ShapesHintTutorialView::OnDestroy() {
  StopWaiting();
  subscriptions_.clear();
  // The selector's listeners capture this view, so they are removed here by id. The ids are empty
  // if Start did not get as far as adding them.
  if (figureSelected_) figureSelector_->OnFigureSelected().RemoveListener(*figureSelected_);
  if (placedInHole_) figureSelector_->OnFigurePlacedInHole().RemoveListener(*placedInHole_);
  figureSelected_.reset();
  placedInHole_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game::Shapes
