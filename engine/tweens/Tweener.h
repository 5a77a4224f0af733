#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tweens/TweenCore.h"
#include "engine/tweens/TweenValue.h"

namespace engine {

// A tween of one value of type T, read and written through a getter and a setter. The start value is read
// when the tween starts (after its delay), unless From() fixed it earlier.
template <class T>
class Tweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using Traits = TweenValue<T>;

  Tweener(Getter getter, Setter setter, T end, float duration)
      : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void SetRelative(bool relative) override { relative_ = relative && !fromApplied_; }

  void MakeFrom(bool relative) override {
    if (IsStarted() || fromApplied_) return;
    const T current = getter_();
    start_ = relative ? Traits::Add(current, end_) : end_;
    end_ = current;
    fromApplied_ = true;
    relative_ = false;
    setter_(start_);
  }

  // Euler-angle tweens: turn the short way round (each axis by at most 180 degrees).
  void SetShortestAngles(bool shortest)
    requires std::is_same_v<T, Vector3>
  {
    shortestAngles_ = shortest;
  }

 protected:
  void Startup() override {
    if (!fromApplied_) start_ = getter_();
    if (relative_) end_ = Traits::Add(start_, end_);
    relative_ = false;
    if constexpr (std::is_same_v<T, Vector3>) {
      if (shortestAngles_) end_ = start_ + ShortestTurn(end_ - start_);
    }
    change_ = Traits::Subtract(end_, start_);
  }

  float SpeedBasedDistance() const override {
    const T from = fromApplied_ ? start_ : getter_();
    return Traits::Length(relative_ ? end_ : Traits::Subtract(end_, from));
  }

  void ApplyLoop(int loopIndex, double loopTime, bool /*fireCallbacks*/) override {
    const bool incremental = Settings().loopType == LoopType::Incremental;
    const T base = incremental ? Traits::At(start_, change_, static_cast<float>(loopIndex)) : start_;
    setter_(Traits::At(base, change_, Progress(loopIndex, loopTime)));
  }

 private:
  static float ShortestDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped < -180.0f) wrapped += 360.0f;
    return wrapped;
  }
  static Vector3 ShortestTurn(Vector3 turn) {
    return {ShortestDegrees(turn.x), ShortestDegrees(turn.y), ShortestDegrees(turn.z)};
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  T change_{};
  bool relative_ = false;
  bool fromApplied_ = false;
  bool shortestAngles_ = false;
};

}  // namespace engine
