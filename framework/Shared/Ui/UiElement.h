#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Corvath::Ui {

// Base of window-like components: takes pointer clicks (ignored unless a subclass cares) and blocks drags.
class UiElement : public engine::Component, public engine::IPointerClickHandler {
 public:
  bool IsHidden() const { return isHidden_; }
  void OnPointerClick(engine::PointerEventData&) override {}
  virtual bool IsBlockingDrag() const { return true; }

 protected:
  void SetHidden(bool hidden) { isHidden_ = hidden; }

 private:
  bool isHidden_ = false;
};

}  // namespace Corvath::Ui
