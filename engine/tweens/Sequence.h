#pragma once

#include <functional>
#include <memory>

#include "engine/tweens/SequenceCore.h"
#include "engine/tweens/Tween.h"

namespace engine {

// A handle to a sequence: tweens and callbacks placed on one timeline, played as one tween. Build it before
// its first frame; a tween added to it is driven by it from then on.
class Sequence final : public BasicTween<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceCore>& core) : BasicTween<Sequence>(core) {}

  Sequence Append(const TweenHandle& tween) { return Edit([&](SequenceCore& s) { s.Append(tween.Lock()); }); }
  // Alongside the tween added last, starting with it.
  Sequence Join(const TweenHandle& tween) { return Edit([&](SequenceCore& s) { s.Join(tween.Lock()); }); }
  Sequence Insert(float at, const TweenHandle& tween) {
    return Edit([&](SequenceCore& s) { s.Insert(at, tween.Lock()); });
  }
  Sequence AppendInterval(float seconds) { return Edit([&](SequenceCore& s) { s.AppendInterval(seconds); }); }
  Sequence PrependInterval(float seconds) { return Edit([&](SequenceCore& s) { s.PrependInterval(seconds); }); }
  Sequence AppendCallback(std::function<void()> callback) {
    return Edit([&](SequenceCore& s) { s.AppendCallback(std::move(callback)); });
  }
  Sequence InsertCallback(float at, std::function<void()> callback) {
    return Edit([&](SequenceCore& s) { s.InsertCallback(at, std::move(callback)); });
  }

  operator Tween() const { return Tween(Lock()); }  // NOLINT: a sequence is a tween

 private:
  template <class F>
  Sequence Edit(F&& edit) {
    if (auto core = Lock()) edit(static_cast<SequenceCore&>(*core));
    return *this;
  }
};

}  // namespace engine
