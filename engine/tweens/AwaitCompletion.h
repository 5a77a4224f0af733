#pragma once

#include "engine/async/Task.h"
#include "engine/tweens/Tween.h"

namespace engine {

// A task that finishes when the tween ends: true when it completed, false when it was killed first (its
// target or world going included). A handle to a tween that is already gone gives false at once. The task
// resumes inside the tween update (on the main thread), before the tween's own OnKill.
Task<bool> AwaitCompletion(const TweenHandle& tween);

}  // namespace engine
