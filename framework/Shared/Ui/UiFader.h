#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

namespace Corvath::Ui {

// A window's opening and closing transition. Both calls return at once; `onFinished`, when given, is called
// once when the transition is over (inside the call for an instant fader). A new transition stops the one
// still running: that one never reports, and its object is put back at rest before the new one starts.
class UiFader : public engine::Component {
 public:
  virtual void FadeIn(std::function<void()> onFinished = {}) = 0;
  virtual void FadeOut(std::function<void()> onFinished = {}) = 0;

 protected:
  static void Finish(const std::function<void()>& onFinished) {
    if (onFinished) onFinished();
  }
  // Stops the transition still running, if any, without its report, and puts its object back at rest.
  void StopRunning();
  // Follows the transition just started: `tweens` play it, `restore` puts the object back at rest.
  void Track(std::vector<engine::TweenHandle> tweens, std::function<void()> restore);

 private:
  std::vector<engine::TweenHandle> running_;
  std::function<void()> restore_;
};

// The instant transition: a window whose template has no fader gets this one.
class DefaultFader final : public UiFader {
 public:
  void FadeIn(std::function<void()> onFinished = {}) override { Finish(onFinished); }
  void FadeOut(std::function<void()> onFinished = {}) override { Finish(onFinished); }
};

}  // namespace Corvath::Ui
