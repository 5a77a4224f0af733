#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"

namespace Game {

// Greets a new player on the home page: everything dimmed but the sort mode's button, the hand tapping on
// it; a tap there takes the player into the sort mode.
class GameStartTutorialView final : public TutorialView {
 public:
  static constexpr float SecondDisableDelay = 0.1f;
  static constexpr float SwitchDelay = 1;

  engine::WeakRef<InvertedUiMask> mask;
  engine::WeakRef<engine::Image> maskImage;
  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;
  engine::WeakRef<engine::Button> invisibleButton;
  // The home window's sort mode button, as a path below the home window's object.
  std::string sortButtonPath;

  void Inject(std::shared_ptr<MordaneTutorialsDataSaver> saver, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Ui::UiBuilder> windowBuilder,
              std::shared_ptr<IGameStatusProvider> gameStatusProvider,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput);

  // The invisible button's click: darken the screen, then go to the sort mode.
  void SwitchToVantrel();
  const engine::Vector3& Target() const { return target_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlaceOnHomeSortButton();
  void Begin();
  void ShowButtonAndHand();
  void OnSwitchToSort();
  void End(const char* result);

  std::shared_ptr<MordaneTutorialsDataSaver> saver_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windowBuilder_;
  std::shared_ptr<IGameStatusProvider> gameStatusProvider_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput_;
  engine::Vector3 target_;
  engine::Subscription switchToSort_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
};

}  // namespace Game
