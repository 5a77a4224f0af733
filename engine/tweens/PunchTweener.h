#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/tweens/TweenCore.h"

namespace engine {

// A punch: the value swings out by `punch`, oscillates back and forth with a shrinking amplitude and comes
// to rest where it started. `vibrato` is swings per second (at least one in all); `elasticity` scales the
// swings past the start (0: they stop at the start, 1: they go as far back as forward).
class PunchTweener final : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

  // The offset from the start at progress p in [0, 1], as a multiple of the punch.
  static float Shape(float p, int swings, float elasticity);

 protected:
  void Startup() override { base_ = getter_(); }
  float SpeedBasedDistance() const override { return punch_.Magnitude(); }
  void ApplyLoop(int loopIndex, double loopTime, bool fireCallbacks) override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 punch_;
  Vector3 base_;
  int swings_;
  float elasticity_;
};

}  // namespace engine
