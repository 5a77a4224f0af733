#pragma once

#include <functional>

#include "engine/objects/Component.h"

namespace Corvath::Ui {

// A window's opening and closing transition. Both calls return at once; `onFinished`, when given, is called
// once when the transition is over (inside the call for an instant fader).
class UiFader : public engine::Component {
 public:
  virtual void FadeIn(std::function<void()> onFinished = {}) = 0;
  virtual void FadeOut(std::function<void()> onFinished = {}) = 0;

 protected:
  static void Finish(const std::function<void()>& onFinished) {
    if (onFinished) onFinished();
  }
};

// The instant transition: a window whose template has no fader gets this one.
class DefaultFader final : public UiFader {
 public:
  void FadeIn(std::function<void()> onFinished = {}) override { Finish(onFinished); }
  void FadeOut(std::function<void()> onFinished = {}) override { Finish(onFinished); }
};

}  // namespace Corvath::Ui
