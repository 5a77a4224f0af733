#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shared/Challenges/ILevelClock.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"
#include "game/Shared/Views/Reminders/UIAnimationComponent.h"

namespace Game {

// The level's count-down window ("mm:ss" of the time left). Its icon bumps when the clock starts, its
// warning animations play while no more than `animationTriggerTime` seconds are left, and it fades with the
// level. Others find it among the open windows to point at its icon and bump its panel.
class LimitedTimeView : public Corvath::Ui::Window {
 public:
  static constexpr float DefaultAnimationTriggerTime = 10;
  struct Parts {
    engine::Text* timeText = nullptr;
    BumpAnimation* iconBump = nullptr;
    float animationTriggerTime = DefaultAnimationTriggerTime;
    std::vector<UIAnimationComponent*> warningAnimations;
  };
  void SetParts(const Parts& parts);
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<ILevelClock>> clock) {
    signalBus_ = std::move(signalBus);
    clock_ = clock.empty() ? nullptr : std::move(clock.front());
  }
  bool IsWarning() const { return warning_; }
  engine::Text* TimeTextElement() const { return timeText_.Get(); }

  engine::WeakRef<engine::Transform> TimerIcon;
  engine::WeakRef<BumpAnimation> TimerPanelBump;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateText();
  void TestWarning();
  void StopAnimations();
  void BumpIcon();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelClock> clock_;
  engine::WeakRef<engine::Text> timeText_;
  engine::WeakRef<BumpAnimation> iconBump_;
  float animationTriggerTime_ = DefaultAnimationTriggerTime;
  std::vector<engine::WeakRef<UIAnimationComponent>> warningAnimations_;
  bool warning_ = false;
  std::vector<engine::Subscription> subscriptions_;
  std::vector<std::pair<engine::UiEvent<>*, engine::UiEvent<>::ListenerId>> clockListeners_;
};

}  // namespace Game
