#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"

namespace Game {

// The challenges page: step 1 points at the first challenge's buy button until the player touches the
// screen anywhere; after a purchase step 2 points at its play button until the next touch. A marker that
// cannot be found leaves the hand hidden for its step; the steps still end at a touch.
class OpenFirstChallengeTutorialView final : public TutorialView {
 public:
  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;
  // Canvas units above the buy button.
  float verticalHandOffset = 50;

  void Inject(std::shared_ptr<VelloricGames::Input::IInputProvider> input,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<MordaneConfigs> configs,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::shared_ptr<engine::SignalBus> signalBus);

  // 0 between the steps, else the step shown.
  std::int32_t CurrentActiveTutorial() const { return currentActiveTutorial_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void EndBuyStep();
  void StartPlayStep();
  void EndPlayStep();
  void StartStep(std::int32_t step);
  void SubscribePointerDown(void (OpenFirstChallengeTutorialView::*onDown)());
  void DropPointerDown();
  // Shows the hand on the marker's point raised by `offset` canvas units; hidden when there is no marker.
  template <class TMarker>
  void PointAtMarker(float offset);
  void HideHand();

  std::shared_ptr<VelloricGames::Input::IInputProvider> input_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::int32_t currentActiveTutorial_ = 0;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
  std::optional<std::uint64_t> pointerDown_;
  engine::Subscription challengeBought_;
};

}  // namespace Game
