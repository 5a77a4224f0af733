#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"

namespace engine {

// One step of a designer's tween animation: its object's local scale to `scale` over `duration` with
// `ease`, a pause of `duration`, or an event raised by name to the animation's listeners.
struct TweenAnimationStep {
  enum class Kind { Scale, Interval, Event };
  Kind kind = Kind::Interval;
  Vector3 scale = Vector3::One();
  float duration = 0;
  Ease ease = Ease::Linear;
  std::string event;
};

// A tween animation set in a template: its steps run one after another on its object when it is restarted
// by its id, and its events call back into the components that listen for them. It plays nothing by
// itself and stops when its object goes.
class TweenAnimation final : public Component {
 public:
  using Listener = std::function<void(const std::string& event)>;

  void Configure(std::string id, std::vector<TweenAnimationStep> steps);
  const std::string& Id() const { return id_; }

  // Plays the steps from the first when `id` is the animation's own; answers whether it did.
  bool Restart(std::string_view id);
  void Stop() { sequence_.Kill(); }
  bool IsPlaying() const { return sequence_.IsActive(); }
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void Raise(const std::string& event);

  std::string id_;
  std::vector<TweenAnimationStep> steps_;
  std::vector<Listener> listeners_;
  Sequence sequence_;
};

}  // namespace engine
