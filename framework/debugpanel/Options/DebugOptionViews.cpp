/*
 * Connects option objects to their on-screen controls. Each Init stores the option through the
 * base class, shows its current value and adds a listener that passes user changes on to
 * UpdateWith. Controls that a template leaves out are skipped.
 */
#include "framework/debugpanel/Options/DebugOptionViews.h"

#include <cstdio>

#include "engine/objects/GameObject.h"

namespace Corvath::DebugPanel {
namespace {

// The longest float in "%.2f" takes 43 characters (sign, 39 digits, point, two decimals), so 64
// bytes hold it.
std::string FormatOptionNumber(float value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<double>(value));
  return text;
}

}  // namespace

// A height of 40 with 3 rows of 30 becomes 130; a count of 0 changes nothing.
void GrowHeight(engine::RectTransform& rect, float rowHeight, std::size_t count) {
  const engine::Vector2 size = rect.SizeDelta();
  rect.SetSizeDelta({size.x, size.y + rowHeight * static_cast<float>(count)});
}

void RuntimeOptionView::Init(std::shared_ptr<RuntimeOption> option) {
  DebugOptionView::Init(std::move(option));
  if (min) min->SetText(FormatOptionNumber(Option->Min, "%.2f"));
  if (max) max->SetText(FormatOptionNumber(Option->Max, "%.2f"));
  if (!slider) return;
  slider->SetRange(Option->Min, Option->Max);
  // The weak reference lets the slider outlive this view: a late event then does nothing.
  slider->OnValueChanged().AddListener([self = engine::MakeWeak(this)](float value) {
    if (self) self->OnValueChanged(value);
  });
  // Set without notifying, so showing the row doesn't run UpdateWith and write the preferences.
  // The option's callback is called directly instead, with the value it already has.
  slider->SetValueWithoutNotify(Option->Value);
  if (Option->OnValueChanged) Option->OnValueChanged(Option->Value);
}

void RuntimeOptionView::OnValueChanged(float value) {
  Option->UpdateWith(value);
  if (optionValue && slider) optionValue->SetText(FormatOptionNumber(slider->Value(), "%.2f"));
}

void RuntimeOptionView::ResetToDefault() {
  // Goes through the slider and not the option, so the handle moves and the listener updates and
  // stores the value.
  if (slider) slider->SetValue(Option->Default);
}

void ToggleOptionView::Init(std::shared_ptr<ToggleOption> option) {
  DebugOptionView::Init(std::move(option));
  if (!toggle) return;
  toggle->SetIsOnWithoutNotify(Option->Value);
  toggle->OnValueChanged().AddListener([self = engine::MakeWeak(this)](bool on) {
    if (self) self->OnValueChanged(on);
  });
}

void ToggleOptionView::OnValueChanged(bool value) { Option->UpdateWith(value); }

void ToggleOptionView::ResetToDefault() {
  if (toggle) toggle->SetIsOn(Option->Default);
}

void NamedButton::InitWith(std::string buttonName, std::function<void()> callback) {
  if (namePlaceholder) namePlaceholder->SetText(std::move(buttonName));
  // Kept in the member and not in the listener, so the callback is released together with this
  // component.
  clickCallback_ = std::move(callback);
  if (!button) return;
  button->OnClick().AddListener([self = engine::MakeWeak(this)] {
    if (self && self->clickCallback_) self->clickCallback_();
  });
}

void InvokableOptionView::Init(std::shared_ptr<InvokableOption> option) {
  DebugOptionView::Init(std::move(option));
  // Without Inject or a parent for the buttons, the row shows only its name.
  if (templates_ == nullptr || !buttonsParent) return;
  for (const InvokableOption::NamedInvocation& invocation : Option->InvocationsList) {
    engine::GameObject& made = templates_->Instantiate(namedButtonTemplate, buttonsParent.Get());
    if (auto* named = made.GetComponent<NamedButton>()) named->InitWith(invocation.Name, invocation.OnInvoked);
  }
}

}  // namespace Corvath::DebugPanel
