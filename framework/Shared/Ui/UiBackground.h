#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Corvath::Ui {

// The dimming behind a window: a button covering the root. Its first click runs ClickAction (when set);
// later clicks are ignored.
class UiBackground final : public engine::Component {
 public:
  void SetClickAction(std::function<void()> action) { clickAction_ = std::move(action); }
  engine::Image* GetImage() const { return image_; }
  engine::Button* GetButton() const { return button_; }
  void Click();

 protected:
  void Awake() override;

 private:
  engine::Button* button_ = nullptr;
  engine::Image* image_ = nullptr;
  bool clicked_ = false;
  std::function<void()> clickAction_;
};

}  // namespace Corvath::Ui
