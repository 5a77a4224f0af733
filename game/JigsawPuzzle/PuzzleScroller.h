#pragma once

#include <functional>
#include <memory>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/JigsawPuzzle/JigsawGalleryAnimation.h"
#include "game/JigsawPuzzle/JigsawGalleryParent.h"
#include "game/JigsawPuzzle/JigsawSettings.h"
#include "game/Shared/BoosterEvent.h"

namespace Game {

// `Left` brings the right-hand neighbour into view.
enum class ScrollDirection : int { Left = -1, Right = 1 };

struct PuzzleInView {
  JigsawPuzzleParent* Puzzle = nullptr;
};
struct PuzzleScrollStarted {};
struct PuzzleScrollFinished {};

// Whether the player is past the first-launch tutorial: until then the gallery's first placement leaves input
// and buttons blocked.
struct JigsawFirstLaunchCheck {
  std::function<bool()> IsPassed = [] { return true; };
};

// Moves the row of pictures one picture at a time and tells which picture stands in view (nearest the origin).
class PuzzleScroller {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>>,
                                     std::shared_ptr<JigsawGalleryAnimation>, std::shared_ptr<JigsawGalleryAnimationSettings>,
                                     std::shared_ptr<JigsawGallerySetupSettings>, std::shared_ptr<JigsawFirstLaunchCheck>>;
  PuzzleScroller(std::shared_ptr<engine::SignalBus> signalBus,
                 std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery,
                 std::shared_ptr<JigsawGalleryAnimation> animation,
                 std::shared_ptr<JigsawGalleryAnimationSettings> animationSettings,
                 std::shared_ptr<JigsawGallerySetupSettings> setup, std::shared_ptr<JigsawFirstLaunchCheck> firstLaunch)
      : signalBus_(std::move(signalBus)),
        gallery_(std::move(gallery)),
        animation_(std::move(animation)),
        animationSettings_(std::move(animationSettings)),
        setup_(std::move(setup)),
        firstLaunch_(std::move(firstLaunch)) {}

  BoosterEvent<PuzzleInView> CurrentPuzzleChanged;
  BoosterEvent<PuzzleScrollStarted> ScrollStarted;
  BoosterEvent<PuzzleScrollFinished> ScrollFinished;

  bool Scrolling() const { return scrolling_; }
  void ScrollToCurrentPuzzle();
  // An empty sequence when there is nothing to scroll to or a scroll runs.
  engine::Sequence TryScroll(ScrollDirection direction);
  engine::Sequence StartScroll(ScrollDirection direction) { return TryScroll(direction); }
  JigsawPuzzleParent* GetCurrentScrollPuzzle() const;
  JigsawPuzzleParent* FindClosestLeft(const JigsawPuzzleParent& currentPuzzle) const;
  JigsawPuzzleParent* FindClosestRight(const JigsawPuzzleParent& currentPuzzle) const;
  void CheckCurrentPuzzle();

 private:
  std::vector<JigsawPuzzleParent*> Puzzles() const;
  std::vector<engine::Transform*> Transforms() const;
  // The nearest picture on one side: `side` -1 the left, 1 the right.
  JigsawPuzzleParent* FindClosest(const JigsawPuzzleParent& currentPuzzle, float side) const;
  void BeginScroll(bool blockInput);
  void EndScroll(bool resumeInput);

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Corvath::Core::IProvider<JigsawGalleryParent>> gallery_;
  std::shared_ptr<JigsawGalleryAnimation> animation_;
  std::shared_ptr<JigsawGalleryAnimationSettings> animationSettings_;
  std::shared_ptr<JigsawGallerySetupSettings> setup_;
  std::shared_ptr<JigsawFirstLaunchCheck> firstLaunch_;
  bool scrolling_ = false;
};

}  // namespace Game
