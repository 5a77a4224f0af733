/*
 * Groups the scene objects of a two-page wheel screen into plain structs, bundles them with the
 * tuning values into Parts, and declares the window class that works on them. Services come in
 * through Inject and scene objects through SetParts. The structs hold raw pointers and free
 * nothing. The window's own state is a pair of flags, the gift and the last angle, with the
 * running tweens and the signal subscriptions held beside them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/templates/TemplateStore.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Ads/LevelFlowAdCommands.h"
#include "game/Shared/Roulette/IRoulette.h"
#include "game/Shared/Roulette/RouletteConfigs.h"
#include "game/Shared/Roulette/RouletteSaver.h"
#include "game/Shared/Roulette/Views/RouletteGiftView.h"
#include "game/Shared/Roulette/RouletteSettings.h"
#include "game/Shared/Roulette/RouletteSpin.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shared/Views/Effects/ShellEffects.h"

namespace Game {

// Objects shown and hidden together.
struct ElementsContainer {
  // The struct neither creates nor frees these objects, so they must still exist whenever Show or
  // Hide is called.
  std::vector<engine::GameObject*> Elements;
  // Can be const because it changes the objects pointed to and not the list itself, which lets
  // Show and Hide be const as well.
  void SetElementsActive(bool active) const;
  void Show() const { SetElementsActive(true); }
  void Hide() const { SetElementsActive(false); }
};

// The wheel page.
struct MainWindowElementsContainer : ElementsContainer {
  engine::GameObject* AdIndicator = nullptr;
  engine::Button* SpinButton = nullptr;
  engine::GameObject* FreeSpinText = nullptr;
  engine::GameObject* AdSpinText = nullptr;
  engine::Button* CloseButton = nullptr;
  engine::GameObject* NoSpinsAvailableElement = nullptr;
  engine::Transform* Wheel = nullptr;
  engine::Image* RouletteBall = nullptr;
  engine::Transform* SectorsContainer = nullptr;
  // These three lists have the type that Fade takes, whereas the inherited Elements are switched
  // on and off as whole objects.
  std::vector<engine::CanvasGroup*> ElementsHideAtSpin;
  std::vector<engine::CanvasGroup*> ElementsHideAtResult;
  std::vector<engine::CanvasGroup*> ElementsShowBeforeSpin;
};

// The won-gift page.
struct GiftWindowElementsContainer : ElementsContainer {
  engine::Transform* GiftContainer = nullptr;
  engine::Button* TakeGiftButton = nullptr;
  std::vector<engine::CanvasGroup*> ElementsShowAtResult;
  std::vector<engine::CanvasGroup*> ElementsHideBeforeSpin;
};

// The designer's values of the window.
struct RouletteWindowTuning {
  // At 45 degrees, eight equal sectors fill the circle: 8 x 45 = 360. That agrees with the eight
  // sectors of RouletteTestConfigs.
  float sectorSizeAngle = 45;
  float fadeDuration = 0.25f;
  int minRouletteAnimatedSpins = 2;
  int maxRouletteAnimatedSpins = 4;
  float rouletteSpinDuration = 45;
  engine::AnimationCurve rouletteMainAnimCurve;
  float rouletteIdleAnimAngle = 6;
  engine::Ease rouletteIdleAnimEase = engine::Ease::InOutSine;
  float rouletteIdleAnimDuration = 1;
  int rouletteIdleAnimLoops = 1;
  float idleAnimDelay = 2;
  float delaySpinButtonAnimation = 2;
};

// The screen on which the player spins the daily wheel: a free spin or one paid with a rewarded ad draws a
// sector (its gift granted at once), the wheel turns onto it, the won gift shows and the player takes it.
// Gameplay input is blocked while it is open; it closes only from idle.
class RouletteWindow final : public Corvath::Ui::Window {
 public:
  // Wall-clock seconds between the draw and the turn.
  static constexpr float SpinStartDelay = 0.5f;

  // Each member has a default, so a Parts can be built empty and filled field by field; a pointer
  // that is not filled stays null.
  struct Parts {
    WindowOpeningAnimation* windowOpeningAnimation = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    MainWindowElementsContainer mainWindowElements;
    GiftWindowElementsContainer giftWindowElements;
    engine::CanvasGroup* timerTextCanvas = nullptr;
    engine::GameObject* descriptionGO = nullptr;
    engine::TweenAnimation* spinButtonAnimation = nullptr;
    RouletteWindowTuning tuning;
  };

  // Advertisers and hide commands arrive as lists, but the window has room for one of each. The
  // template store comes by reference and its field is a raw pointer, so the store must outlive
  // the window.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<RouletteSettings> settings, std::shared_ptr<RouletteConfigs> configs,
              std::shared_ptr<RouletteSaver> saver, std::shared_ptr<IRoulette> roulette,
              std::shared_ptr<RouletteSpin> spin, std::vector<std::shared_ptr<Ads::HideMRecCommand>> hideMrec,
              engine::TemplateStore& templates);
  // Replaces the whole bundle, tuning included. Tweens already running on the earlier objects are
  // not touched here.
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  // Returns nothing to await, unlike SpinAsync; a caller can read IsIdle, CanSpin and ResultAngle
  // afterwards.
  void Spin();
  void TakeGift();
  void CloseWindow();

  bool IsIdle() const { return isIdleState_; }
  bool CanSpin() const { return canSpin_; }
  // The turn the wheel makes onto the drawn sector (degrees, about z); 0 before the first spin.
  float ResultAngle() const { return resultAngle_; }

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  engine::Task<void> SpinAsync();
  void StartTurn(std::int32_t sector);
  void BackToIdle();
  // This and the next two are const, so they can change what is displayed through the pointers in
  // parts_ but cannot alter fields such as canSpin_.
  void UpdateSpinButtonState() const;
  void UpdateTimerText() const;
  void UpdateSpinsInfo() const;
  void BuildSectorViews();
  void OnOpened();
  void RestartSpinButtonAnimation();
  void StartIdle();
  void StopIdle();
  void PlayIdleSwing();
  // Hands the tween back and, being const, cannot store it in a field, so keeping or chaining it
  // is up to the caller.
  engine::Tween Fade(float from, float to, const std::vector<engine::CanvasGroup*>& groups) const;
  engine::Tween ResultTurn(int sector);
  void ShowResult();
  void SetInteractable(engine::Button* button, bool interactable) const;
  int OverallUsedSpins() const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  OptionalAdvertiser advertiser_;
  std::shared_ptr<RouletteSettings> settings_;
  std::shared_ptr<RouletteConfigs> configs_;
  std::shared_ptr<RouletteSaver> saver_;
  std::shared_ptr<IRoulette> roulette_;
  std::shared_ptr<RouletteSpin> spin_;
  std::shared_ptr<Ads::HideMRecCommand> hideMrec_;
  engine::TemplateStore* templates_ = nullptr;
  Parts parts_;

  // Starts false while canSpin_ starts true, so on a new window CanSpin alone does not tell that
  // the window is idle.
  bool isIdleState_ = false;
  bool canSpin_ = true;
  std::shared_ptr<IRouletteGift> rouletteGift_;
  float resultAngle_ = 0;
  // Raw pointers do not notice when a view is destroyed, so this list has to be cleared or rebuilt
  // together with the views.
  std::vector<RouletteGiftView*> sectorViews_;
  engine::WeakRef<RouletteGiftView> resultView_;
  // The animation handles are fields so that one method can start an animation and a later one can
  // still reach it, as StartIdle and StopIdle need.
  engine::Sequence idleSwing_;
  engine::Tween idleDelay_;
  engine::Tween spinButtonLoop_;
  engine::Tween spinDelay_;
  engine::Sequence spinSequence_;
  engine::Sequence takeSequence_;
  engine::Subscription availability_;
  engine::Subscription updated_;
};

}  // namespace Game
