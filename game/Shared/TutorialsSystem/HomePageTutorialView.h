#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Lazy.h"
#include "engine/math/Vector.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Scripts/Context/Provider.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Input/IInputProvider.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Statistics/LevelTimeProvider.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSaver.h"
#include "game/Shared/TutorialsSystem/TutorialTargets.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"

namespace Game {

// Shown once, in the sort mode, when the first challenge is unlocked: step 1 points at the pause button,
// step 2 at the pause window's home button, step 3 at the challenges tab of the home carousel. A step whose
// target is missing ends the tutorial, releasing the input it blocked.
class HomePageTutorialView final : public TutorialView {
 public:
  static constexpr float HomeStepDelay = 0.05f;
  static constexpr float SwitchDelay = 1;
  static constexpr float LastStepDelay = 1;
  static constexpr float HomeButtonMaskSlice = 0.28f;

  engine::WeakRef<InvertedUiMask> mask;
  engine::WeakRef<engine::CanvasGroup> maskCanvasGroup;
  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;
  engine::WeakRef<engine::Image> clickingHandOriginalImage;
  engine::WeakRef<engine::Image> clickingHandCopyImage;
  std::string settingsButtonMaskSprite;
  float settingsMaskScale = 1;
  // Canvas units.
  engine::Vector2 settingsMaskOffset;
  std::string homeButtonMaskSprite;
  engine::WeakRef<engine::Button> settingsTransparentButton;
  engine::WeakRef<engine::Button> homeTransparentButton;
  float challengeButtonTutorialScale = 0.6f;
  // The home carousel and its challenges tab, as paths below the home window's object.
  std::string carouselPath;
  std::string challengesButtonPath;

  void Inject(std::vector<std::shared_ptr<ISortGameWindowButtonsProvider>> sortGameWindowButtons,
              std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Corvath::Ui::UiBuilder> windowBuilder,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::shared_ptr<MordaneTutorialsDataSaver> saver,
              std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput,
              std::shared_ptr<ILevelProvider> levelProvider, std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser,
              engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>> levelTimeProvider);

  // The settings transparent button's click.
  void OpenSettings();
  // The home transparent button's click.
  void GoToHome();
  std::int32_t Step() const { return step_; }
  const engine::Vector3& Target() const { return target_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PointAtPauseButton();
  void OnSettingsWindowOpened();
  void PointAtHomeButton();
  void LastStep();
  void PointAtChallengesTab();
  void OnPointerDown();
  // Lights the hole on the target and shows the button (when given) and the hand once it has shrunk.
  void Spotlight(float scale, engine::Button* button);
  void PlayHand();
  void EndWithMissingTarget(const char* target);
  void StartStep();
  void EndStep(const char* result);

  std::shared_ptr<ISortGameWindowButtonsProvider> sortGameWindowButtons_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windowBuilder_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::shared_ptr<MordaneTutorialsDataSaver> saver_;
  std::shared_ptr<VelloricGames::Input::IInputProvider> touchInput_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>> levelTimeProvider_;
  std::int32_t step_ = 0;
  engine::Vector3 target_;
  engine::Subscription settingsWindowOpened_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
  std::optional<std::uint64_t> pointerDown_;
};

}  // namespace Game
