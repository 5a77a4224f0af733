/*
 * Connects a tween's end to a task source, or completes that source at once when the handle no
 * longer locks.
 */
#include "engine/tweens/AwaitCompletion.h"

#include "engine/async/TaskCompletionSource.h"

namespace engine {

Task<bool> AwaitCompletion(const TweenHandle& tween) {
  TaskCompletionSource<bool> source;
  if (auto core = tween.Lock()) {
    core->WhenEnded([source](bool completed) mutable { source.TrySetResult(completed); });
  } else {
    source.TrySetResult(false);
  }
  return source.Task();
}

}  // namespace engine
