#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialRules.h"
#include "game/Shared/ILevelEndMrec.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/Helpers/ViewHelpers.h"

namespace Game {

// Step 1 of the jigsaw tutorial on a window that ends a level: a spotlight and a tapping hand over the
// window's gallery button. Tapping the button completes the step; the window itself leads to the gallery.
class LevelEndJigsawTutorialView : public engine::Component {
 public:
  engine::WeakRef<engine::Button> jigsawGalleryButton;
  engine::WeakRef<InvertedUiMask> mask;
  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawTutorialRules> rules,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::vector<std::shared_ptr<ILevelEndMrec>> mrec);

  bool TutorialStarted() const { return tutorialStarted_; }
  // Wired to the gallery button.
  void TutorialFinished();

 protected:
  void Start() override;
  void OnDestroy() override;

  // The window's own set-up once the common part has run.
  virtual void OnStart() = 0;
  // What completing the step gives on this window.
  virtual void Complete() = 0;

  void StartTutorial();
  // Another view of the same window already points at the gallery button (they share the spot and the hand).
  bool SpotTaken() const;
  // The gallery button's group fades in and the button takes taps.
  void RevealGalleryButton(const engine::WeakRef<AlphaFader>& fader);
  void HideBanner();
  static void SetInteractable(const engine::WeakRef<engine::Button>& button, bool interactable);
  static void SetShown(const engine::Component* component, bool shown);
  JigsawTutorialRules& Rules() const { return *rules_; }
  engine::SignalBus& Signals() const { return *signalBus_; }

 private:
  void ShowHand();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawTutorialRules> rules_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::shared_ptr<ILevelEndMrec> mrec_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
  bool tutorialStarted_ = false;
};

// The level-completed window's step 1, for a player who has opened no tile yet; it always gives a chip.
// While it is due the continue button waits and the gallery button takes the home button's place.
class LevelCompletedJigsawTutorialView final : public LevelEndJigsawTutorialView {
 public:
  engine::WeakRef<engine::Button> continueButton;
  engine::WeakRef<engine::Button> homeButton;

 protected:
  void OnStart() override;
  void Complete() override { Rules().CompleteOnLevelCompleted(); }
  void OnDestroy() override;

 private:
  bool isTutorialActive_ = false;
  engine::Subscription tryStart_;
};

// The gift-box window's step 1 once its rank-up box has opened: the claim waits while the hand points at the
// gallery button. It gives no chip.
class GiftBoxJigsawTutorialView final : public LevelEndJigsawTutorialView {
 public:
  engine::WeakRef<engine::Button> claimButton;
  engine::WeakRef<AlphaFader> fadeAnimation;

 protected:
  void OnStart() override;
  void Complete() override { Rules().CompleteOnGiftBox(); }
  // The box's buttons come back once its gifts have shown: the claim stays off while the step runs.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Begin();

  engine::Subscription animationsEnded_;
};

// The gift-box window's step 1 when its closing is held for the tutorial (a stage box, or chips from the
// box): the box's own buttons stop and the gallery button comes with the hand. An empty wallet gets a chip.
class GreenGiftBoxJigsawTutorialView final : public LevelEndJigsawTutorialView {
 public:
  engine::WeakRef<engine::Button> continueButton;
  engine::WeakRef<engine::Button> loseItButton;
  engine::WeakRef<engine::Button> getBoxButton;
  engine::WeakRef<AlphaFader> buttonsFader;

  bool NeedShowTutorial(bool isChipReceived) const { return Rules().NeedShowTutorial(isChipReceived); }

 protected:
  void OnStart() override;
  void Complete() override { Rules().CompleteOnGreenGiftBox(); }
  void OnDestroy() override;

 private:
  void Begin();

  engine::Subscription tryStart_;
};

}  // namespace Game
