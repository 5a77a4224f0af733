/*
 * Drives the count-down window from the level clock's events and the level's signals. Start hooks
 * up both; from then on each tick rewrites the text and tests the warning threshold, while the
 * signals fade the window and reset its animations. OnDestroy undoes the hooks, since the
 * callbacks hold this window's address.
 */
#include "game/Shared/Challenges/LimitedTimeView.h"

#include "game/Shared/Challenges/ClockText.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void LimitedTimeView::SetParts(const Parts& parts) {
  // The window does not own its parts, so each use asks the weak reference first and skips a part
  // that is gone.
  timeText_ = engine::MakeWeak(parts.timeText);
  iconBump_ = engine::MakeWeak(parts.iconBump);
  animationTriggerTime_ = parts.animationTriggerTime;
  warningAnimations_.clear();
  for (UIAnimationComponent* animation : parts.warningAnimations) warningAnimations_.push_back(engine::MakeWeak(animation));
}

void LimitedTimeView::Start() {
  // Built without the clock (a template check, a tutorial's stand-in) it keeps the template's text.
  if (!signalBus_ || !clock_) return;
  const auto listen = [this](engine::UiEvent<>& event, std::function<void()> listener) {
    // The event is kept beside the id because an id can only be removed from the event that gave
    // it out.
    clockListeners_.emplace_back(&event, event.AddListener(std::move(listener)));
  };
  listen(clock_->Started(), [this] { BumpIcon(); });
  listen(clock_->Ticked(), [this] {
    UpdateText();
    TestWarning();
  });
  listen(clock_->ReachedMaxTime(), [this] { StopAnimations(); });
  engine::SignalBus& bus = *signalBus_;
  subscriptions_.push_back(bus.Subscribe<LevelRestarted>([this] {
    Fader().FadeIn();
    StopAnimations();
    UpdateText();
  }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelCompleting>([this] {
    StopAnimations();
    Fader().FadeOut();
  }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelStarting>([this] { Fader().FadeIn(); }, Token()));
  subscriptions_.push_back(bus.Subscribe<LevelFailing>([this] { Fader().FadeOut(); }, Token()));
  // Shows the time at once instead of waiting for the first tick.
  UpdateText();
}

void LimitedTimeView::UpdateText() {
  if (engine::Text* text = timeText_.Get()) text->SetText(ClockText::MinutesSeconds(clock_->TimeLeft()));
}

void LimitedTimeView::TestWarning() {
  const float left = clock_->TimeLeft();
  // With a trigger time of 10, a tick at 10 seconds left starts the warning and later ticks leave
  // it running, as warning_ is set. If the time left rises to 15, the next tick stops it.
  if (animationTriggerTime_ >= left && !warning_) {
    warning_ = true;
    if (BumpAnimation* bump = iconBump_.Get()) bump->StopAnimation();
    for (const auto& animation : warningAnimations_) {
      if (UIAnimationComponent* found = animation.Get()) found->StartAnimation();
    }
  } else if (left > animationTriggerTime_ && warning_) {
    StopAnimations();
  }
}

void LimitedTimeView::StopAnimations() {
  // Clearing the flag lets a later tick start the warning again if the time left is still within
  // the trigger time.
  warning_ = false;
  for (const auto& animation : warningAnimations_) {
    if (UIAnimationComponent* found = animation.Get()) found->StopAnimation();
  }
  if (BumpAnimation* bump = iconBump_.Get()) bump->StopAnimation();
}

void LimitedTimeView::BumpIcon() {
  if (BumpAnimation* bump = iconBump_.Get()) bump->StartAnimation();
}

void LimitedTimeView::OnDestroy() {
  subscriptions_.clear();
  for (const auto& [event, id] : clockListeners_) event->RemoveListener(id);
  clockListeners_.clear();
  Window::OnDestroy();
}

}  // namespace Game
