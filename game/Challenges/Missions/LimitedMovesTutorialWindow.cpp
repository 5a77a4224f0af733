/*
 * Explains the move limit in a window and hands the shown number over to the level's own moves
 * view. Opening blocks input, and the first tap runs one sequence: fade the window, fly the text
 * to the view, reveal the view with a bump, then close. Closing resumes input and announces that
 * the tutorial is over. The view is hidden for that time and is given back by the flight or,
 * failing that, by the component's destruction.
 */
#include "game/Challenges/Missions/LimitedMovesTutorialWindow.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void TutorialMovesAnimation::Start() {
  if (!windows_) return;
  LimitedMovesView* view = windows_->FindWindow<LimitedMovesView>();
  if (view == nullptr) return;
  // The view is held weakly because it belongs to the level and may go before this window does.
  movesView_ = engine::MakeWeak(view);
  view->GetGameObject().SetActive(false);
}

engine::Sequence TutorialMovesAnimation::StartAnimation() {
  sequence_.Kill();
  sequence_ = engine::Tweens::NewSequence().SetTarget(*this);
  LimitedMovesView* view = movesView_.Get();
  if (view == nullptr) return sequence_;
  engine::Text* text = movesText.Get();
  if (text != nullptr && view->MovesTextElement() != nullptr) {
    // The target is read when the flight is built, so the text heads for where the view stands at
    // the tap.
    const engine::Vector3 target = view->MovesTextElement()->GetTransform().Position();
    sequence_.Append(engine::TransformTweens::Move(text->GetTransform(), target, duration).SetEase(ease));
    // A fade of zero length hides the flown text on landing, just before the real view appears in
    // its place.
    sequence_.Append(engine::UiTweens::Fade(*text, 0, 0));
  }
  sequence_.AppendCallback([this] { ShowMovesView(); });
  if (BumpAnimation* bump = view->MovesTextBump()) sequence_.Append(bump->AnimateOnce());
  return sequence_;
}

void TutorialMovesAnimation::ShowMovesView() {
  if (LimitedMovesView* view = movesView_.Get()) view->GetGameObject().SetActive(true);
}

// A window closed before its flight ended (the level ending, a restart) still gives the moves view back.
void TutorialMovesAnimation::OnDestroy() {
  // The flight is stopped first, so its callback cannot run on a destroyed component.
  sequence_.Kill();
  ShowMovesView();
}

void LimitedMovesTutorialWindow::OnWindowOpened() {
  // Pairs with the ResumeInput in BeforeClosing; without it the level would stay blocked after the
  // window.
  if (signalBus_) signalBus_->Fire(BlockInput{});
}

void LimitedMovesTutorialWindow::Start() {
  // Built without the application's services (a template check) there is nothing to explain.
  if (!signalBus_ || !moves_) return;
  if (engine::Button* pressed = button.Get()) pressed_ = pressed->OnClick().AddListener([this] { StartAnimation(); });
  if (engine::Text* caption = text.Get()) caption->SetText(tutorialText);
  if (engine::Text* moves = movesText.Get()) moves->SetText(LimitedMovesView::MovesText(moves_->MovesLeft()));
}

void LimitedMovesTutorialWindow::StartAnimation() {
  // The flag is not reset, so further taps cannot restart the fade or close the window twice.
  if (started_ || IsClosing()) return;
  started_ = true;
  sequence_ = engine::Tweens::NewSequence().SetTarget(*this);
  if (AlphaFader* fader = alphaFader.Get()) sequence_.Append(fader->FadeOut());
  if (TutorialMovesAnimation* flight = tutorialMovesAnimation.Get()) sequence_.Append(flight->StartAnimation());
  sequence_.OnComplete([this] { Close(); });
}

void LimitedMovesTutorialWindow::BeforeClosing() {
  if (!signalBus_) return;
  signalBus_->Fire(ResumeInput{});
  signalBus_->Fire(ChallengesTutorialWindowClosed{});
}

void LimitedMovesTutorialWindow::OnDestroy() {
  // The button may already be destroyed, and the listener exists only if Start got far enough to
  // add it.
  if (engine::Button* pressed = button.Get(); pressed != nullptr && pressed_) pressed->OnClick().RemoveListener(*pressed_);
  pressed_.reset();
  TutorialView::OnDestroy();
}

}  // namespace Game
