#pragma once

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tween.h"

namespace Corvath::Ui {

// A button with a hint bubble that pops up when shown and shrinks away when hidden. Subclasses decide when
// to show it and what a click does.
class SmartHintButton : public engine::Component {
 public:
  engine::WeakRef<engine::GameObject> hintObject;  // the bubble
  engine::TweenHandle moveTween;                    // an optional looping move of the bubble

  bool IsActive() const { return isActive_; }

  // Pops the bubble up (or punches it when it is still animating) unless it is shown; then Init.
  void TryShow();
  // Shrinks the bubble away when it is shown.
  void TryHide();

 protected:
  virtual void OnClick() = 0;
  virtual void Subscribe() = 0;
  virtual void Init() = 0;
  virtual void Unsubscribe() = 0;

  void Start() override { Subscribe(); }
  void OnDestroy() override { Unsubscribe(); }

 private:
  bool isActive_ = false;
  engine::TweenHandle bubbleTween_;
};

}  // namespace Corvath::Ui
