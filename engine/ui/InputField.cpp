/*
 * Turns one frame's key state into edits of a UTF-8 string and a byte caret. Insert and Erase
 * change a copy of the text, move the caret and hand the copy to SetText, so changes meet in Set,
 * which applies the limit, repairs the caret, updates the visuals and notifies. Keys act only
 * between ActivateInputField and DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 bytes after the first of a character have 10 as their top two bits.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts the bytes that start a character, so the two bytes C3 A9 count as one.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

std::size_t PreviousBoundary(const std::string& text, std::size_t at) {
  if (at == 0) return 0;
  do --at;
  while (at > 0 && IsContinuation(text[at]));
  return at;
}

std::size_t NextBoundary(const std::string& text, std::size_t at) {
  if (at >= text.size()) return text.size();
  do ++at;
  while (at < text.size() && IsContinuation(text[at]));
  return at;
}

}  // namespace

// Text already in the field is not cut here; a lower limit takes effect at the next Set.
void InputField::SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

void InputField::SetTextComponent(Text* text) {
  textComponent_ = MakeWeak(text);
  if (text) text->SetSupportRichText(false);
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = MakeWeak(placeholder);
  Refresh();
}

void InputField::Set(std::string text, bool notify) {
  // Cut at the limit on a character boundary.
  if (characterLimit_ > 0 && CharacterCount(text) > static_cast<std::size_t>(characterLimit_)) {
    std::size_t end = 0;
    for (int i = 0; i < characterLimit_; ++i) end = NextBoundary(text, end);
    text.resize(end);
  }
  // Unchanged text returns before the refresh and the event.
  if (text == text_) return;
  text_ = std::move(text);
  caret_ = std::min(caret_, text_.size());
  while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) --caret_;
  Refresh();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  textAtStart_ = text_;
  caret_ = text_.size();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns at once and
  // the edit ends once.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::Update() {
  if (Input* input = Input::CurrentOrNull()) ProcessKeyboard(input->State());
}

void InputField::OnDisable() {
  // Ends a running edit first, so disabling the field still reports its text.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::ProcessKeyboard(const InputState& state) {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  if (state.GetKeyDown("escape")) {
    // Goes through SetText, so listeners hear of the restored text before the edit ends with it.
    // Other keys of this frame are dropped.
    SetText(textAtStart_);
    EndEditing();
    return;
  }
  if (state.GetKeyDown("backspace")) Erase(false);
  if (state.GetKeyDown("delete")) Erase(true);
  if (state.GetKeyDown("left")) caret_ = PreviousBoundary(text_, caret_);
  if (state.GetKeyDown("right")) caret_ = NextBoundary(text_, caret_);
  if (state.GetKeyDown("home")) caret_ = 0;
  if (state.GetKeyDown("end")) caret_ = text_.size();
  Insert(state.TextThisFrame());
  // Comes last so that characters typed in the same frame are part of the text reported.
  if (state.GetKeyDown("return")) EndEditing();
}

void InputField::EndEditing() {
  // Through the event system when it holds the selection, so that it lets go of this field too.
  EventSystem* events = EventSystem::Current();
  if (events && events->CurrentSelectedGameObject() == &GetGameObject()) {
    events->SetSelectedGameObject(nullptr);
  } else {
    DeactivateInputField();
  }
}

void InputField::Insert(std::string_view typed) {
  std::string accepted;
  for (const char c : typed) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) accepted += c;  // one line: no control characters
  }
  if (accepted.empty()) return;
  if (characterLimit_ > 0) {
    // The min keeps this unsigned subtraction from wrapping: with a limit of 5 and 8 characters
    // present, the room is 5 - 5 = 0.
    const std::size_t room = static_cast<std::size_t>(characterLimit_) - std::min<std::size_t>(CharacterCount(text_), characterLimit_);
    std::size_t end = 0;
    for (std::size_t i = 0; i < room && end < accepted.size(); ++i) end = NextBoundary(accepted, end);
    accepted.resize(end);
    if (accepted.empty()) return;
  }
  std::string text = text_;
  text.insert(caret_, accepted);
  // Moved before SetText, so that Set checks the caret against the new text and listeners see it
  // after the typed characters.
  caret_ += accepted.size();
  SetText(std::move(text));
}

void InputField::Erase(bool forward) {
  const std::size_t from = forward ? caret_ : PreviousBoundary(text_, caret_);
  const std::size_t to = forward ? NextBoundary(text_, caret_) : caret_;
  if (from == to) return;
  std::string text = text_;
  text.erase(from, to - from);
  caret_ = from;
  SetText(std::move(text));
}

void InputField::Refresh() {
  if (Text* label = textComponent_.Get()) label->SetText(text_);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
