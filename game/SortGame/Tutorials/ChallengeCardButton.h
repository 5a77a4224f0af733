#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// A mark on a button of a challenge card that the challenges-page tutorial points at. Its card's button
// may call CallAction(), which passes the click on to whoever listens.
class ChallengeCardButton : public engine::Component {
 public:
  engine::UiEvent<>& OnClick() { return onClick_; }
  void CallAction() {
    if (onClick_.ListenerCount() > 0) onClick_.Invoke();
  }

 private:
  engine::UiEvent<> onClick_;
};

}  // namespace Game
