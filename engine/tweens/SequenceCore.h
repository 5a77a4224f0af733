#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tweens/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks placed at times. The sequence owns what it holds; the parts run
// on the sequence's time (their own update settings and play state are not used), in order of their start.
// Parts are added before the sequence starts; later additions are refused.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration_, tween); }
  // At the start of the tween added last.
  bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastStart_, tween); }
  bool InsertCallback(double at, std::function<void()> callback);
  bool AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);

 protected:
  void ApplyLoop(int loopIndex, double loopTime, bool fireCallbacks) override;

 private:
  struct Part {
    double at = 0;
    double length = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
  };

  bool CanChange() const;
  bool CanNest(const std::shared_ptr<TweenCore>& tween) const;
  void Place(Part part);
  void MoveForward(double position, bool fireCallbacks);
  void MoveBackward(double position);

  std::vector<Part> parts_;  // sorted by start, in the order of adding among equal starts
  double lastStart_ = 0;
  double position_ = 0;  // within the current loop, after easing
  int loopIndex_ = 0;
  bool startCallbacksDue_ = true;  // the callbacks at time 0 of this loop have not run yet
};

}  // namespace engine
