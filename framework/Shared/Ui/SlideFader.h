#pragma once

#include "framework/Shared/Ui/UiFader.h"

namespace Corvath::Ui {

// Slides the window along one local axis by `delta` over `duration`: in from (current + delta), out by
// delta, after which the object is put back where it stood. The sign of delta is turned once on waking
// unless `invert` is set.
class SlideFader : public UiFader {
 public:
  void SetInvert(bool invert) { invert_ = invert; }
  void SetDuration(float duration) { duration_ = duration; }
  void SetDelta(int delta) { delta_ = delta; }
  int Delta() const { return delta_; }
  float Duration() const { return duration_; }

  void FadeIn(std::function<void()> onFinished = {}) override;
  void FadeOut(std::function<void()> onFinished = {}) override;

 protected:
  explicit SlideFader(int axis) : axis_(axis) {}
  void Awake() override;

 private:
  int axis_;
  bool invert_ = false;
  float duration_ = 0.2f;
  int delta_ = 0;
};

// Comes up from below and goes down (with a positive delta and invert off).
class BottomUpFader final : public SlideFader {
 public:
  BottomUpFader() : SlideFader(1) {}
};

// Comes in from the left and goes out to the left (with a positive delta and invert off).
class RightLeftFader final : public SlideFader {
 public:
  RightLeftFader() : SlideFader(0) {}
};

}  // namespace Corvath::Ui
