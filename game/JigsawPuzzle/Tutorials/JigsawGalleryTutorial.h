#pragma once

#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/JigsawPuzzle/JigsawGallery.h"
#include "game/JigsawPuzzle/JigsawGalleryHighlight.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialRules.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/Shared/Views/Effects/ShellEffects.h"
#include "game/Shared/Views/Reminders/BumpAnimation.h"

namespace Game {

class Chip;

// Step 2 of the jigsaw tutorial: over the gallery, a hand bumps on the highlighted tile, raised a little,
// until the player opens it. Step 3 follows when step 1 led here: back to the mode last played.
class JigsawGalleryTutorial final : public TutorialView {
 public:
  static constexpr float ReturnDelay = 1.0f;

  engine::WeakRef<AlphaFader> tutorialWindowFader;
  engine::WeakRef<ClickingHandAnimation> handAnimation;
  engine::WeakRef<BumpAnimation> bumpAnimation;
  engine::WeakRef<engine::Text> tutorialText;
  engine::WeakRef<engine::Transform> hand;
  // World units the highlighted tile rises while it is pointed at.
  float highlightedChipYOffset = 0.5f;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<JigsawTutorialRules> rules,
              std::shared_ptr<ILevelProvider> levels, std::shared_ptr<JigsawGalleryHighlight> highlight,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents);

  // Starts on the next highlighted tile, or at once on the one already glowing.
  void Init();

 protected:
  void OnDestroy() override;

 private:
  void OnFirstHighlight(Chip* chip);
  void StartStep(Chip& chip);
  void OnChipOpened();
  void ReturnToLastMode();
  void RaiseChip(float offset) const;
  void FireEnded(std::int32_t step, const char* result) const;

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<JigsawTutorialRules> rules_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<JigsawGalleryHighlight> highlight_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
  engine::WeakRef<Chip> chip_;
  engine::Subscription highlighted_;
  engine::Subscription opened_;
  engine::Sequence handTween_;
};

// Opens the gallery step once per install: when the gallery shows (or its wallet changes while it does)
// with at least one chip to spend and no step 2 started or open.
class OpenJigsawGalleryTutorialCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<JigsawTutorialRules> rules, std::shared_ptr<JigsawGallery> gallery,
              std::shared_ptr<IJigsawPuzzleChipProvider> wallet, std::shared_ptr<Corvath::Ui::UiBuilder> windows);

 protected:
  void Perform() override;

 private:
  std::shared_ptr<JigsawTutorialRules> rules_;
  std::shared_ptr<JigsawGallery> gallery_;
  std::shared_ptr<IJigsawPuzzleChipProvider> wallet_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
