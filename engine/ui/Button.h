#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its click listeners when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& OnClick() { return onClick_; }
  void OnPointerClick(PointerEventData& data) override;
  // A click from code (what a tap would do), subject to the same conditions.
  void Press();

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
