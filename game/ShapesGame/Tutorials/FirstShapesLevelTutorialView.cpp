/*
 * Guides the player's first placement with a looping hand and reports how the guide ended. Start
 * shows the hand and hooks drags, pause, resume and placement; HideHand and PlayHandAnimation then
 * take turns until OnFigurePutInHole completes the guide and closes the view. isCompleted_ is the
 * shared switch that stops the delayed replay and a second ending. OnDestroy undoes the hooks made
 * in Start.
 */
#include "game/ShapesGame/Tutorials/FirstShapesLevelTutorialView.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/ShapesGame/Figures/Figure.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"

namespace Game::Shapes {

void FirstShapesLevelTutorialView::Inject(std::shared_ptr<ILevelViewProvider<MordaneLevel>> levelView,
                                          std::shared_ptr<engine::SignalBus> signalBus,
                                          std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput,
                                          std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                          std::shared_ptr<ILevelProvider> levelProvider) {
  levelView_ = std::move(levelView);
  signalBus_ = std::move(signalBus);
  touchInput_ = std::move(touchInput);
  applicationEvents_ = std::move(applicationEvents);
  levelProvider_ = std::move(levelProvider);
}

void FirstShapesLevelTutorialView::Start() {
  // Built without the application's services (a template check) there is nothing to guide.
  if (!signalBus_) return;
  // Quitting before a placement reports the guide as Uncompleted; after one, the Completed report
  // has already gone out.
  quitting_ = applicationEvents_->SubscribeApplicationQuitting([this] {
    if (!isCompleted_) signalBus_->Fire(ShapesLevelTutorialEnded{levelProvider_->CurrentLevelNumber(), TutorialResult::Uncompleted});
  });
  PlayHandAnimation();
  dragStart_ = touchInput_->OnDragStart().Add([this](const VelloricGames::Input::DragInfo&) { HideHand(); });
  dragEnd_ = touchInput_->OnDragEnd().Add([this](const VelloricGames::Input::DragInfo&) { OnDragEnd(); });
  // Paired with EnableButtons in OnFigurePutInHole, which gives the buttons back once a piece is
  // placed.
  signalBus_->Fire<DisableButtons>();
  signalBus_->Fire(ShapesLevelTutorialStarted{levelProvider_->CurrentLevelNumber()});
  subscriptions_.push_back(signalBus_->Subscribe<FigurePartIsPutInHole>([this] { OnFigurePutInHole(); }, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<PauseGame>([this] { HideHand(); }, Token()));
  subscriptions_.push_back(signalBus_->Subscribe<ResumeGame>([this] { PlayHandAnimation(); }, Token()));
  // The level window's own start enables its buttons meanwhile.
  After(SecondDisableDelay, [this] { signalBus_->Fire<DisableButtons>(); });
}

// From the first piece still in the tray (the board's origin when none is) to the row root, for ever.
void FirstShapesLevelTutorialView::PlayHandAnimation() {
  engine::Transform* hand = clickingHand.Get();
  if (hand == nullptr) return;
  const MordaneLevel* level = levelView_->Level();
  engine::Vector3 from{0, 0, 0};
  engine::Vector3 to{0, 0, 0};
  if (level != nullptr) {
    const std::vector<Figure*> figures = level->Figures();
    const auto piece = std::ranges::find_if(
        figures, [](const Figure* figure) { return figure->GetFigureState() == FigureState::Unselected; });
    if (piece != figures.end()) from = (*piece)->GetTransform().Position();
    if (const engine::Transform* rowRoot = level->RowRoot()) to = rowRoot->Position();
  }
  // Both ends are converted once per call, so the running loop does not follow a later camera
  // move; the next call reads the positions afresh.
  handStart_ = ClickingHandAnimation::GetWorldToScreenPosition(from);
  handTarget_ = ClickingHandAnimation::GetWorldToScreenPosition(to);
  hand->SetPosition(handStart_);
  SetShown(hand, true);
  // Resume or a drag end can come while a loop is still running. Without the kill two sequences
  // would move the same hand.
  handSequence_.Kill();
  handSequence_ = engine::Tweens::NewSequence();
  // One loop lasts 0.75 + 1 + 1 = 2.75 seconds.
  handSequence_.AppendInterval(StartWait)
      .Append(engine::TransformTweens::Move(*hand, handTarget_, MoveTime))
      .AppendInterval(EndWait)
      .SetLoops(-1)
      .SetTarget(*this);
}

void FirstShapesLevelTutorialView::HideHand() {
  handSequence_.Kill();
  SetShown(clickingHand.Get(), false);
}

void FirstShapesLevelTutorialView::OnDragEnd() {
  // A drag end does not tell whether the piece was placed, so the flag is read after the 0.5
  // second wait, and a placement in that time keeps the hand hidden.
  After(BackAfterDropDelay, [this] {
    if (!isCompleted_) PlayHandAnimation();
  });
}

void FirstShapesLevelTutorialView::OnFigurePutInHole() {
  if (isCompleted_) return;
  // Set before the signals go out, so a further placement, the quit handler and a pending replay
  // all find the guide finished.
  isCompleted_ = true;
  HideHand();
  signalBus_->Fire<EnableButtons>();
  signalBus_->Fire(ShapesLevelTutorialEnded{levelProvider_->CurrentLevelNumber(), TutorialResult::Completed});
  Close();
}

void FirstShapesLevelTutorialView::OnDestroy() {
  // The handler captures this view, so it must be removed before the view goes. The id is empty
  // when Start returned early.
  if (quitting_) applicationEvents_->UnsubscribeApplicationQuitting(*quitting_);
  quitting_.reset();
  // Also set when the view is torn down without a placement, so a replay still waiting does not
  // touch the hand.
  isCompleted_ = true;
  handSequence_.Kill();
  if (dragStart_) touchInput_->OnDragStart().Remove(*dragStart_);
  if (dragEnd_) touchInput_->OnDragEnd().Remove(*dragEnd_);
  dragStart_.reset();
  dragEnd_.reset();
  subscriptions_.clear();
  TutorialView::OnDestroy();
}

}  // namespace Game::Shapes
