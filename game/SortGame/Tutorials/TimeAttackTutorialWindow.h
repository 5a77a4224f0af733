#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "game/Shared/Challenges/ILimitedTimeSystem.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/SortGame/Tutorials/TutorialTimerAnimation.h"

namespace Game {

// The first time-attack level's explanation of the clock: a caption and the time the player will have,
// until the button is pressed. Then the window fades, the timer icon flies onto the level's count-down and
// the window closes, giving input and the level's buttons back. The clock is optional: without one the
// time shows as zero.
class TimeAttackTutorialWindow final : public TutorialView {
 public:
  static constexpr float StartDelay = 0.2f;

  std::string tutorialText;
  engine::WeakRef<engine::Text> text;
  engine::WeakRef<engine::Text> timeText;
  engine::WeakRef<TutorialTimerAnimation> tutorialTimerAnimation;
  engine::WeakRef<AlphaFader> alphaFader;
  engine::WeakRef<engine::Button> button;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::vector<std::shared_ptr<ILimitedTimeSystem>> clock,
              std::shared_ptr<IChallengesLevelProvider> challenges, std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents);

 protected:
  void Start() override;
  void OnWindowOpened() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void Begin();
  void FillView();
  void OnButtonPressed();
  bool IsTimeAttackRunning() const;
  void FireEnded(const char* result);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILimitedTimeSystem> clock_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
  std::optional<engine::UiEvent<>::ListenerId> pressed_;
  engine::Sequence sequence_;
  // Set by the first press of the button; later presses do nothing.
  bool started_ = false;
  // Set once an end was reported, so a quit and a later close report one end between them.
  bool ended_ = false;
};

}  // namespace Game
