/*
 * Keeps a bar's raw progress apart from the value it draws. Direct sets and animated steps both go
 * through SetCurrentProgressTo, which maps progress to a view value, has the subclass draw it and
 * then raises the events. BaseProgressBar draws by fill amount, CustomProgressBar by horizontal
 * scale.
 */
#include "game/Shared/Views/Progress/ProgressBars.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/Views/Progress/ProgressMath.h"

namespace Game {
namespace {

constexpr float Tolerance = 0.0001f;

}  // namespace

void ProgressBarView::SetCurrentProgressTo(float progress) {
  currentProgress_ = progress;
  const float view = GetViewValue(progress);
  UpdateView(view);
  progressUpdated_.Invoke(currentProgress_);
  // Arrival is judged on raw progress, fullness on the drawn value: a run to 1.2 is full from 1
  // but arrives at 1.2.
  if (std::fabs(currentProgress_ - target_) < Tolerance) targetValueReached_.Invoke();
  if (std::fabs(view - 1) < Tolerance) progressFulfilled_.Invoke();
}

engine::Tween ProgressBarView::UpdateProgressTo(float progress, float duration) {
  tween_.Kill();
  target_ = progress;
  auto self = engine::MakeWeak(this);
  // Starts from the current progress, so a new target carries on from where the stopped run left
  // off.
  tween_ = engine::Tweens::To<float>(
               *this, [self] { return self ? self->currentProgress_ : 0.0f; },
               [self](float value) {
                 if (self) self->SetCurrentProgressTo(value);
               },
               progress, duration)
               .SetEase(settings_.progressEase);
  return tween_;
}

float ProgressBarView::GetViewValue(float progress) const {
  return ProgressViewValue(progress, settings_.initialViewValue, settings_.maximumViewValue);
}

void BaseProgressBar::SetProgressLine(engine::Image* line) {
  line_ = engine::MakeWeak(line);
  // Null detaches the bar from its line, and drawing then does nothing.
  if (line == nullptr) return;
  line->SetFillMethod(engine::Image::FillMethod::Horizontal);
  line->SetFillOrigin(0);
}

engine::Tween BaseProgressBar::UpdateView(float oldValue, float newValue) {
  SetCurrentProgressTo(oldValue);
  return UpdateProgressTo(newValue);
}

void BaseProgressBar::UpdateView(float normalizedViewValue) {
  if (engine::Image* line = Line()) line->SetFillAmount(normalizedViewValue);
}

void CustomProgressBar::UpdateView(float normalizedViewValue) {
  if (engine::Image* line = Line()) line->GetTransform().SetLocalScale({normalizedViewValue, 1, 1});
}

}  // namespace Game
