/*
 * Declares the rows that show debug options and the panels that hold them. A panel gets its option
 * list and template store through Inject; when it starts, it either removes its object for lack of
 * options or makes one row per option and calls Init on the row's view. The view shares ownership
 * of its option and passes changes from its control back to it. Reset runs the other way, from the
 * panel through its rows to their controls. Inject therefore has to come before Start.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/debugpanel/Options/DebugOptions.h"

namespace Corvath::DebugPanel {

// Adds the row's height to `rect` `count` times (its width stays).
void GrowHeight(engine::RectTransform& rect, float rowHeight, std::size_t count);

// One row that shows one option.
template <class TOption>
class DebugOptionView : public engine::Component {
 public:
  engine::WeakRef<engine::Text> optionNameText;

  virtual void ResetToDefault() = 0;
  // Overrides call this first, since they read Option straight afterwards. The option must not be
  // null: its name is read as soon as there is a label.
  virtual void Init(std::shared_ptr<TOption> option) {
    Option = std::move(option);
    if (optionNameText) optionNameText->SetText(Option->Name());
  }

 protected:
  std::shared_ptr<TOption> Option;
};

class RuntimeOptionView final : public DebugOptionView<RuntimeOption> {
 public:
  engine::WeakRef<engine::Slider> slider;
  engine::WeakRef<engine::Text> optionValue;
  engine::WeakRef<engine::Text> min;
  engine::WeakRef<engine::Text> max;

  void Init(std::shared_ptr<RuntimeOption> option) override;
  // Called by the slider's listener: updates the option first, then the number shown beside the
  // slider.
  void OnValueChanged(float value);
  void ResetToDefault() override;
};

class ToggleOptionView final : public DebugOptionView<ToggleOption> {
 public:
  engine::WeakRef<engine::Toggle> toggle;

  void Init(std::shared_ptr<ToggleOption> option) override;
  void OnValueChanged(bool value);
  void ResetToDefault() override;
};

// A button with a name that runs its callback when clicked.
class NamedButton final : public engine::Component {
 public:
  engine::WeakRef<engine::Text> namePlaceholder;
  engine::WeakRef<engine::Button> button;

  void InitWith(std::string buttonName, std::function<void()> callback);

 private:
  std::function<void()> clickCallback_;
};

class InvokableOptionView final : public DebugOptionView<InvokableOption> {
 public:
  std::string namedButtonTemplate;
  engine::WeakRef<engine::Transform> buttonsParent;

  // Has to run before Init, which makes no buttons without a store. The store isn't owned and must
  // outlive its use there.
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }
  void Init(std::shared_ptr<InvokableOption> option) override;
  // Buttons hold no value, so there is nothing to put back.
  void ResetToDefault() override {}

 private:
  engine::TemplateStore* templates_ = nullptr;
};

// The panel of one option kind: a row per option of its list, made from the row template under the panel.
// Without options it removes its own object when it starts.
template <class TOption, class TList, class TView>
class DebugOptionsPanel : public engine::Component {
 public:
  std::string rowTemplate;
  engine::WeakRef<engine::Transform> footer;

  void Inject(std::shared_ptr<TList> options, engine::TemplateStore& templates) {
    options_ = std::move(options);
    templates_ = &templates;
  }
  // Also false before Inject, so a panel that starts without a list removes itself just like one
  // with an empty list.
  bool HasOptions() const { return options_ && !options_->Options().empty(); }
  const std::vector<TView*>& CurrentOptions() const { return currentOptions_; }
  // Resets every row to its option's default, in order.
  void Reset() {
    for (TView* row : currentOptions_) row->ResetToDefault();
  }

 protected:
  void Start() override {
    if (!HasOptions()) {
      engine::Destroy(GetGameObject());
      return;
    }
    SetupOptions();
  }

 private:
  void SetupOptions() {
    currentOptions_.clear();
    float rowHeight = 0.0f;
    for (const auto& option : options_->Options()) {
      engine::GameObject& row = templates_->Instantiate(rowTemplate, &GetTransform());
      // All rows come from the same template, so the height of the last one serves for the whole
      // panel.
      if (auto* rect = dynamic_cast<engine::RectTransform*>(&row.GetTransform())) rowHeight = rect->SizeDelta().y;
      TView* view = row.GetComponent<TView>();
      // A row whose template has no TView gets no option and is left out of Reset and of the
      // height count.
      if (view == nullptr) continue;
      view->Init(option);
      currentOptions_.push_back(view);
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
      // Only rows with a view add height: three of them at 50 each make the panel 150 taller. Rows
      // that were already there aren't measured.
      GrowHeight(*rect, rowHeight, currentOptions_.size());
    }
    // The rows were added after the footer, so it has to be moved behind them to stay at the
    // bottom.
    if (footer) footer->SetAsLastSibling();
  }

  std::shared_ptr<TList> options_;
  engine::TemplateStore* templates_ = nullptr;
  // Doesn't own the views: they belong to the row objects under this panel. The order is that of
  // the option list.
  std::vector<TView*> currentOptions_;
};

class RuntimeOptionsPanel final : public DebugOptionsPanel<RuntimeOption, RuntimeOptions, RuntimeOptionView> {};
class ToggleOptionsPanel final : public DebugOptionsPanel<ToggleOption, ToggleOptions, ToggleOptionView> {};
class InvokableOptionsPanel final : public DebugOptionsPanel<InvokableOption, InvokableOptions, InvokableOptionView> {};

}  // namespace Corvath::DebugPanel
