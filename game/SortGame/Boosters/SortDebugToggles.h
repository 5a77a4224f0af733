#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/Text.h"
#include "game/SortGame/Boosters/AdditionalBottleSystem.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"

namespace Game {

// A debug button that flips one flag of the sort mode and names the flip it offers next: its label is
// refreshed when it starts and after every press.
class SortDebugToggle : public engine::Component {
 public:
  void SetLabel(engine::Text* buttonText) { buttonText_ = buttonText; }
  void Press() {
    Flip();
    Refresh();
  }

 protected:
  void Start() override { Refresh(); }
  virtual void Flip() = 0;
  virtual std::string Label() const = 0;

 private:
  void Refresh() {
    if (buttonText_ != nullptr) buttonText_->SetText(Label());
  }

  engine::Text* buttonText_ = nullptr;
};

// One cube or the whole run per selection (the HUD's toggle, as a debug button).
class BottleSelectionDebug final : public SortDebugToggle {
 public:
  void Inject(std::shared_ptr<SortBottleSelectionSettings> settings) { settings_ = std::move(settings); }

 protected:
  void Flip() override { settings_->TakeAllBlocks = !settings_->TakeAllBlocks; }
  std::string Label() const override {
    return settings_->TakeAllBlocks ? "Enable one block selection" : "Enable multiple blocks selection";
  }

 private:
  std::shared_ptr<SortBottleSelectionSettings> settings_;
};

// The extra-bottle system's free-bottles debug flag.
class FreeAdditionalBottleDebug final : public SortDebugToggle {
 public:
  void Inject(std::shared_ptr<IAdditionalBottleSystem> bottles) { bottles_ = std::move(bottles); }

 protected:
  void Flip() override { bottles_->SetDEV_FreeBottles(!bottles_->DEV_FreeBottles()); }
  std::string Label() const override { return bottles_->DEV_FreeBottles() ? "FreeBottles ON" : "FreeBottles OFF"; }

 private:
  std::shared_ptr<IAdditionalBottleSystem> bottles_;
};

// The two toggles as template types ("BottleSelectionDebug", "FreeAdditionalBottleDebug"): "button" names
// the button that presses it and "buttonText" its label, both paths from the template's root.
class SortDebugToggles {
 public:
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Game
