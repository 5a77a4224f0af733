#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Image.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Challenges/LimitedTimeView.h"

namespace Game {

// The time-attack tutorial's timer icon flying onto the level's count-down: the count-down is hidden while
// the tutorial explains it and shown again, with a bump, where the icon lands.
class TutorialTimerAnimation final : public engine::Component {
 public:
  engine::WeakRef<engine::Image> timerIcon;
  float duration = 0.5f;
  engine::Ease ease = engine::Ease::InOutSine;

  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windows) { windows_ = std::move(windows); }

  // Replaces the running flight. Without a count-down the sequence is empty.
  engine::Sequence StartAnimation();
  LimitedTimeView* limitedTimeView() const { return limitedTimeView_.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowLimitedTimeView();

  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  engine::Sequence sequence_;
  engine::WeakRef<LimitedTimeView> limitedTimeView_;
};

}  // namespace Game
