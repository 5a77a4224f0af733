#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. Its `graphic` (the check mark) is enabled exactly while it is on. In a group, turning
// one on turns the others off, and a click cannot turn the last one off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

  Graphic* CheckGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  // Off even when last on: the group decides.
  void SwitchOff(bool notify);

  bool isOn_ = false;
  UiEvent<bool> onValueChanged_;
  WeakRef<Graphic> graphic_;
  WeakRef<ToggleGroup> group_;
};

}  // namespace engine
