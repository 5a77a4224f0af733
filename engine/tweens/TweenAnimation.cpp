/*
 * Turns a stored list of steps into a sequence and plays it. Each restart kills the running
 * sequence and builds a new one from the steps, so nothing carries over from the last run. Events
 * travel from the sequence's callbacks through Raise to the listeners.
 */
#include "engine/tweens/TweenAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace engine {

void TweenAnimation::Configure(std::string id, std::vector<TweenAnimationStep> steps) {
  id_ = std::move(id);
  steps_ = std::move(steps);
}

bool TweenAnimation::Restart(std::string_view id) {
  // Checked before Stop, so a foreign id leaves a running animation undisturbed.
  if (id != id_) return false;
  Stop();
  sequence_ = Tweens::NewSequence();
  for (const TweenAnimationStep& step : steps_) {
    switch (step.kind) {
      case TweenAnimationStep::Kind::Scale:
        sequence_.Append(TransformTweens::Scale(GetTransform(), step.scale, step.duration).SetEase(step.ease));
        break;
      case TweenAnimationStep::Kind::Interval: sequence_.AppendInterval(step.duration); break;
      case TweenAnimationStep::Kind::Event:
        // The callback holds its own copy of the event name and only a weak pointer to the
        // component, so it can outlast either.
        sequence_.AppendCallback([self = MakeWeak(this), event = step.event] {
          if (self) self->Raise(event);
        });
        break;
    }
  }
  sequence_.SetTarget(*this);
  return true;
}

void TweenAnimation::Raise(const std::string& event) {
  // A listener may add another; those run from the next event on.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& listener : listeners) listener(event);
}

}  // namespace engine
