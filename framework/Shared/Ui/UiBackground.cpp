/*
 * Passes the first click of the object's button on to the click action; a button is required, an
 * image is optional.
 */
#include "framework/Shared/Ui/UiBackground.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"

namespace Corvath::Ui {

void UiBackground::Awake() {
  button_ = GetComponent<engine::Button>();
  if (button_ == nullptr) throw std::logic_error("a UI background needs a button on its object");
  image_ = GetComponent<engine::Image>();
  button_->OnClick().AddListener([self = engine::MakeWeak(this)] {
    if (self) self->Click();
  });
}

void UiBackground::Click() {
  if (clicked_) return;
  // Set before the action runs, so a click raised from inside the action is ignored too.
  clicked_ = true;
  if (clickAction_) clickAction_();
}

}  // namespace Corvath::Ui
