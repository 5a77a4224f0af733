#pragma once

#include "engine/ui/Button.h"

namespace Corvath::Ui {

// A button that answers its first click only, until ResetButton.
class OneClickButton final : public engine::Button {
 public:
  void OnPointerClick(engine::PointerEventData& data) override {
    if (pressed_) return;
    pressed_ = true;
    engine::Button::OnPointerClick(data);
  }
  void ResetButton() { pressed_ = false; }
  bool Pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace Corvath::Ui
