#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/EnumNames.h"
#include "engine/objects/Object.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Corvath::Ui {

enum class SlidingDirection : std::int32_t { Upside = 0, Downside = 1, Left = 2, Right = 3 };

// A panel that slides its body out by a part of its own size along one direction and back in.
class SlideOutRectangle final : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Set on the template, read when it wakes.
  engine::WeakRef<engine::RectTransform> slidingBody;
  SlidingDirection slidingDirection = SlidingDirection::Upside;
  bool isActiveAtStartup = false;
  float defaultSlidingDuration = 1;
  float defaultToggleDuration = 2.5f;
  float normalizedSlidingPart = 1;  // in [0, 1]
  float additionalSlideValue = 0;   // how far past its end a slide goes
  engine::Ease slidingEaseType = engine::Ease::OutQuint;

  engine::UiEvent<>& OnTogglingOn() { return onTogglingOn_; }
  engine::UiEvent<>& OnTogglingOff() { return onTogglingOff_; }

  bool IsCurrentlyOut() const { return isCurrentlyActive_; }

  // Out for defaultToggleDuration seconds, then in.
  void ToggleSlider() { ToggleSliderFor(defaultToggleDuration, {}); }
  // Out (unless it already is), then in after `isOnDuration` seconds of real time; `callback` once it is in.
  void ToggleSliderFor(float isOnDuration, Callback callback);
  void SetSliderState(bool isOut) { SetSliderState(isOut, defaultSlidingDuration, {}); }
  void SetSliderState(bool isOut, Callback callback) { SetSliderState(isOut, defaultSlidingDuration, std::move(callback)); }
  void SetSliderState(bool isOut, float duration) { SetSliderState(isOut, duration, {}); }
  // Slides to the end position; `callback` runs when it gets there.
  void SetSliderState(bool isOut, float duration, Callback callback);

  // The unit vector of a direction, y up.
  static engine::Vector2 DirectionOf(SlidingDirection direction);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SlideInAfter(float seconds, Callback callback);

  bool isCurrentlyActive_ = false;
  engine::Vector2 transitionVector_;
  engine::Vector2 slidingAnchor_;
  engine::UiEvent<> onTogglingOn_;
  engine::UiEvent<> onTogglingOff_;
};

}  // namespace Corvath::Ui

MORDANE_ENUM_NAMES(Corvath::Ui::SlidingDirection, {Corvath::Ui::SlidingDirection::Upside, "Upside"},
                   {Corvath::Ui::SlidingDirection::Downside, "Downside"},
                   {Corvath::Ui::SlidingDirection::Left, "Left"}, {Corvath::Ui::SlidingDirection::Right, "Right"});
