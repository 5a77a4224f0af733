/*
 * Keeps the tweens of one world in a list and steps the live ones that no sequence holds. Update
 * walks the list, advances what is playing and then drops what has ended. The control calls all go
 * through ForEach with a match and an action, and leave ended tweens in the list for the next
 * update to drop. Both walks go by index up to a count taken beforehand, since callbacks may
 * append to the list meanwhile.
 */
#include "engine/tweens/TweenManager.h"

#include <algorithm>

namespace engine {
namespace {

// An unset id matches nothing, so it can't pick up tweens that were given no id.
bool IdIs(const TweenCore& tween, const TweenId& id) { return id.IsSet() && tween.Settings().id == id; }
bool TargetIs(const TweenCore& tween, const void* target) {
  return target != nullptr && tween.Settings().target.key == target;
}

}  // namespace

TweenManager::~TweenManager() {
  // The world is going: nothing is called back into it.
  for (auto& tween : tweens_) tween->KillSilently();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // By index over the tweens present at the start: callbacks may add more (the vector may grow), but nothing
  // is removed until the pass is over, so each tween stays alive while it runs.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& tween = *tweens_[i];
    // A tween put into a sequence after Add stays listed until the end of the pass. Its sequence
    // drives it, so advancing it here would move it twice.
    if (!tween.IsActive() || tween.IsNested()) continue;
    // Tested before the playing check, so that a paused tween goes with its target too, and before
    // Advance, so that no setter runs for a dead target.
    if (tween.TargetDied()) {
      tween.KillSilently();
      continue;
    }
    if (!tween.IsPlaying()) continue;
    tween.Advance(tween.Settings().unscaled ? unscaledDeltaTime : deltaTime);
  }
  DropFinished();
}

void TweenManager::DropFinished() {
  // Only the list's reference goes: a nested tween lives on through its other owners.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& tween) { return !tween->IsActive() || tween->IsNested(); });
}

int TweenManager::ForEach(const std::function<bool(const TweenCore&)>& match,
                          const std::function<void(TweenCore&)>& action) {
  int reached = 0;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& tween = *tweens_[i];
    // Tested when the walk gets there, so a tween killed by an earlier action's callback is
    // neither reached nor counted.
    if (!tween.IsActive() || tween.IsNested() || !match(tween)) continue;
    // Counts matches, not effects: an endless tween counts for CompleteById although it plays on.
    ++reached;
    action(tween);
  }
  return reached;
}

int TweenManager::KillById(const TweenId& id, bool complete) {
  return ForEach([&](const TweenCore& t) { return IdIs(t, id); }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillByTarget(const void* target, bool complete) {
  return ForEach([&](const TweenCore& t) { return TargetIs(t, target); }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenManager::CompleteById(const TweenId& id) {
  return ForEach([&](const TweenCore& t) { return IdIs(t, id); }, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::CompleteByTarget(const void* target) {
  return ForEach([&](const TweenCore& t) { return TargetIs(t, target); }, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::RestartById(const TweenId& id) {
  return ForEach([&](const TweenCore& t) { return IdIs(t, id); }, [](TweenCore& t) { t.Restart(); });
}

int TweenManager::KillAll(bool complete) {
  return ForEach([](const TweenCore&) { return true; }, [&](TweenCore& t) { t.Kill(complete); });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    return tween->IsActive() && !tween->IsNested();
  }));
}

}  // namespace engine
