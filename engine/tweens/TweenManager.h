#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tweens/TweenCore.h"

namespace engine {

// Holds and advances the top-level tweens of one world. Killed and completed tweens are dropped (and freed)
// at the end of the next update, so that a callback may kill anything, its own tween included.
class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<TweenCore> tween);
  // One frame: scaled tweens move by `deltaTime`, unscaled ones by `unscaledDeltaTime`. Tweens added during
  // the update first move in the next one.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Each answers how many live top-level tweens it reached.
  int KillById(const TweenId& id, bool complete = false);
  int KillByTarget(const void* target, bool complete = false);
  int CompleteById(const TweenId& id);
  int CompleteByTarget(const void* target);
  int RestartById(const TweenId& id);
  int KillAll(bool complete = false);

  // Live top-level tweens (nested ones count as part of their sequence).
  std::size_t ActiveCount() const;

 private:
  int ForEach(const std::function<bool(const TweenCore&)>& match, const std::function<void(TweenCore&)>& action);
  void DropFinished();

  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
