/*
 * Slides the row of pictures sideways and works out from their world positions which one is in
 * view, so no index is stored here. Both kinds of scroll run BeginScroll, an animation over the
 * row's transforms, then EndScroll; these share scrolling_ and pair the input block with its
 * release. Listeners hear ScrollStarted, then CurrentPuzzleChanged, then ScrollFinished.
 */
#include "game/JigsawPuzzle/PuzzleScroller.h"

#include "game/Shared/ShellSignals.h"

namespace Game {

std::vector<JigsawPuzzleParent*> PuzzleScroller::Puzzles() const {
  const JigsawGalleryParent* gallery = gallery_->Instance();
  return gallery ? gallery->Puzzles() : std::vector<JigsawPuzzleParent*>{};
}

std::vector<engine::Transform*> PuzzleScroller::Transforms() const {
  std::vector<engine::Transform*> transforms;
  for (JigsawPuzzleParent* puzzle : Puzzles()) transforms.push_back(&puzzle->GetTransform());
  return transforms;
}

JigsawPuzzleParent* PuzzleScroller::GetCurrentScrollPuzzle() const {
  JigsawPuzzleParent* nearest = nullptr;
  float best = 0;
  for (JigsawPuzzleParent* puzzle : Puzzles()) {
    const engine::Vector3 at = puzzle->GetTransform().Position();
    // Squared length orders pictures the same way as distance does, without a root. A tie keeps
    // the earlier picture.
    const float distance = engine::Vector3::Dot(at, at);
    if (nearest == nullptr || distance < best) {
      nearest = puzzle;
      best = distance;
    }
  }
  return nearest;
}

JigsawPuzzleParent* PuzzleScroller::FindClosestLeft(const JigsawPuzzleParent& currentPuzzle) const {
  return FindClosest(currentPuzzle, -1.0f);
}

JigsawPuzzleParent* PuzzleScroller::FindClosestRight(const JigsawPuzzleParent& currentPuzzle) const {
  return FindClosest(currentPuzzle, 1.0f);
}

JigsawPuzzleParent* PuzzleScroller::FindClosest(const JigsawPuzzleParent& currentPuzzle, float side) const {
  const float x = currentPuzzle.GetTransform().Position().x;
  JigsawPuzzleParent* closest = nullptr;
  float closestDistance = 0;
  for (JigsawPuzzleParent* puzzle : Puzzles()) {
    // The factor makes the wanted side positive: from x 0 with side -1, a picture at -10 gives 10
    // and one at 10 gives -10, which is skipped. The current picture gives 0 and is skipped too.
    const float distance = (puzzle->GetTransform().Position().x - x) * side;
    if (distance > 0 && (closest == nullptr || distance < closestDistance)) {
      closest = puzzle;
      closestDistance = distance;
    }
  }
  return closest;
}

void PuzzleScroller::BeginScroll(bool blockInput) {
  scrolling_ = true;
  if (blockInput) {
    signalBus_->Fire(BlockInput{});
    signalBus_->Fire<DisableButtons>();
  }
  ScrollStarted.Raise({});
}

void PuzzleScroller::EndScroll(bool resumeInput) {
  if (resumeInput) {
    signalBus_->Fire(ResumeInput{});
    signalBus_->Fire<EnableButtons>();
  }
  // Raised while scrolling_ is still true, so a listener that calls TryScroll from here gets an
  // empty sequence.
  CheckCurrentPuzzle();
  scrolling_ = false;
  ScrollFinished.Raise({});
}

void PuzzleScroller::ScrollToCurrentPuzzle() {
  const JigsawGalleryParent* gallery = gallery_->Instance();
  const JigsawPuzzleParent* current = gallery ? gallery->GetCurrentPuzzle() : nullptr;
  if (current == nullptr) return;
  // Before the first-launch tutorial is done the input is the tutorial's: the placement leaves it alone.
  const bool pastFirstLaunch = firstLaunch_->IsPassed();
  BeginScroll(pastFirstLaunch);
  // With the default spacing of 10, Id 2 gives -20, two steps to the left, applied with zero
  // duration.
  const float distance = -static_cast<float>(current->Id) * setup_->DistanceBetweenPuzzles;
  // The answer read before the scroll is captured, so the release matches the block even if the
  // check changes meanwhile.
  animation_->Scroll(Transforms(), distance, 0).OnComplete([this, pastFirstLaunch] { EndScroll(pastFirstLaunch); });
}

engine::Sequence PuzzleScroller::TryScroll(ScrollDirection direction) {
  const JigsawPuzzleParent* inView = GetCurrentScrollPuzzle();
  if (inView == nullptr || scrolling_) return {};
  const bool towardsRight = direction == ScrollDirection::Left;
  // At the end of the row this returns before BeginScroll, so no input is blocked and no event is
  // raised.
  if ((towardsRight ? FindClosestRight(*inView) : FindClosestLeft(*inView)) == nullptr) return {};
  BeginScroll(true);
  const float distance = setup_->DistanceBetweenPuzzles * static_cast<float>(static_cast<int>(direction));
  return animation_->Scroll(Transforms(), distance, animationSettings_->ScrollDuration).OnComplete([this] {
    EndScroll(true);
  });
}

void PuzzleScroller::CheckCurrentPuzzle() { CurrentPuzzleChanged.Raise({GetCurrentScrollPuzzle()}); }

}  // namespace Game
