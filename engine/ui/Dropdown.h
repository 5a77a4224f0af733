#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;

// A choice among options. The caption shows the chosen option; a click opens a list of the options below
// the dropdown, over everything else on its canvas (with a screen-wide blocker that closes it); picking
// one sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string sprite;
  };

  const std::vector<OptionData>& Options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int Value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  UiEvent<int>& OnValueChanged() { return onValueChanged_; }

  void SetCaptionText(Text* caption);
  // Height of one item of the list, in canvas units; 0 takes the dropdown's own height.
  void SetItemHeight(float height) { itemHeight_ = height; }
  void RefreshShownValue();

  bool IsExpanded() const { return list_.IsAlive(); }
  void Show();
  void Hide();
  // The list's item objects while it is open (for tests and tools).
  std::vector<GameObject*> Items() const;

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  GameObject& BuildItem(GameObject& list, int index, float width, float height);

  std::vector<OptionData> options_;
  int value_ = 0;
  float itemHeight_ = 0;
  UiEvent<int> onValueChanged_;
  WeakRef<Text> caption_;
  WeakRef<GameObject> list_;
  WeakRef<GameObject> blocker_;
};

}  // namespace engine
