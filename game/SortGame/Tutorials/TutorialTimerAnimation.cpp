/*
 * Hides the level's count-down on start and later returns a sequence that flies the icon to it,
 * with a weak reference so that a destroyed view is skipped.
 */
#include "game/SortGame/Tutorials/TutorialTimerAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"

namespace Game {

void TutorialTimerAnimation::Start() {
  if (!windows_) return;
  LimitedTimeView* view = windows_->FindWindow<LimitedTimeView>();
  if (view == nullptr) return;
  limitedTimeView_ = engine::MakeWeak(view);
  view->GetGameObject().SetActive(false);
}

engine::Sequence TutorialTimerAnimation::StartAnimation() {
  sequence_.Kill();
  sequence_ = engine::Tweens::NewSequence().SetTarget(*this);
  LimitedTimeView* view = limitedTimeView_.Get();
  if (view == nullptr) return sequence_;
  engine::Image* icon = timerIcon.Get();
  if (icon != nullptr && view->TimerIcon) {
    sequence_.Append(engine::TransformTweens::Move(icon->GetTransform(), view->TimerIcon->Position(), duration).SetEase(ease));
    // A fade of zero length, so the icon is gone before the callback shows the real count-down in
    // its place.
    sequence_.Append(engine::UiTweens::Fade(*icon, 0, 0));
  }
  // Appended outside the icon check: the count-down comes back even with no icon to fly.
  sequence_.AppendCallback([this] { ShowLimitedTimeView(); });
  if (BumpAnimation* bump = view->TimerPanelBump.Get()) sequence_.Append(bump->AnimateOnce());
  return sequence_;
}

void TutorialTimerAnimation::ShowLimitedTimeView() {
  if (LimitedTimeView* view = limitedTimeView_.Get()) view->GetGameObject().SetActive(true);
}

// A tutorial closed before its flight ended (the level ending, a restart) still gives the count-down back.
void TutorialTimerAnimation::OnDestroy() {
  // Killed first because the callback captures this and must not run after destruction.
  sequence_.Kill();
  ShowLimitedTimeView();
}

}  // namespace Game
