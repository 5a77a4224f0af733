#pragma once

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// A progress bar: a progress from 0 to 1 drawn as a share of the bar's length (see ProgressViewValue),
// set at once or animated.
class ProgressBarView : public engine::Component {
 public:
  struct Settings {
    float initialViewValue = 0.07f;
    float maximumViewValue = 1;
    float progressDuration = 0.5f;
    engine::Ease progressEase = engine::Ease::InOutQuad;
  };

  void Configure(const Settings& settings) { settings_ = settings; }
  float CurrentProgress() const { return currentProgress_; }
  float ProgressDuration() const { return settings_.progressDuration; }

  void SetCurrentProgressTo(float progress);
  // Stops the running animation and animates to `progress`, which becomes the target.
  engine::Tween UpdateProgressTo(float progress, float duration);
  engine::Tween UpdateProgressTo(float progress) { return UpdateProgressTo(progress, settings_.progressDuration); }
  void Init(float progress) { SetCurrentProgressTo(progress); }
  float GetViewValue(float progress) const;

  engine::UiEvent<float>& OnProgressUpdated() { return progressUpdated_; }
  // The progress arrived at the target of the last animated update (0 before the first).
  engine::UiEvent<>& OnTargetValueReached() { return targetValueReached_; }
  engine::UiEvent<>& OnProgressFulfilled() { return progressFulfilled_; }

 protected:
  virtual void UpdateView(float normalizedViewValue) = 0;
  void OnDestroy() override { tween_.Kill(); }

 private:
  Settings settings_;
  float currentProgress_ = 0;
  float target_ = 0;
  engine::Tween tween_;
  engine::UiEvent<float> progressUpdated_;
  engine::UiEvent<> targetValueReached_;
  engine::UiEvent<> progressFulfilled_;
};

// Draws through the fill amount of its line image.
class BaseProgressBar : public ProgressBarView {
 public:
  // The line fills from the left.
  void SetProgressLine(engine::Image* line);
  // Sets the bar to `oldValue` and animates it to `newValue`.
  engine::Tween UpdateView(float oldValue, float newValue);

 protected:
  void UpdateView(float normalizedViewValue) override;
  engine::Image* Line() const { return line_.Get(); }

 private:
  engine::WeakRef<engine::Image> line_;
};

// Draws through the horizontal scale of its line.
class CustomProgressBar final : public BaseProgressBar {
 protected:
  void UpdateView(float normalizedViewValue) override;
};

}  // namespace Game
