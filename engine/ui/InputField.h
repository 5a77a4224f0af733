#pragma once

#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class InputState;
class Text;

// A one-line text field. Pressing it selects it and starts editing: typed characters go in at the caret
// (up to `characterLimit` characters, 0 for no limit); backspace, delete, left, right, home and end edit
// and move; return, or selecting something else, ends the edit; escape ends it and puts back the text it
// started with. The text component shows the text (markup-free), the placeholder shows while it is empty.
class InputField : public Selectable, public IDeselectHandler {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  // In bytes of the UTF-8 text, always on a character boundary.
  std::size_t CaretPosition() const { return caret_; }
  bool IsFocused() const { return focused_; }

  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);

  UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

  void ActivateInputField();
  void DeactivateInputField();

  // Editing from the keyboard of one frame; Update feeds it the installed input.
  void ProcessKeyboard(const InputState& state);

  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void Insert(std::string_view typed);
  void Erase(bool forward);
  void Refresh();
  void EndEditing();

  std::string text_;
  std::string textAtStart_;
  int characterLimit_ = 0;
  std::size_t caret_ = 0;
  bool focused_ = false;
  WeakRef<Text> textComponent_;
  WeakRef<Graphic> placeholder_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
