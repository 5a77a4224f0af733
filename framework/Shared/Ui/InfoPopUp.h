#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "framework/Shared/Ui/Window.h"

namespace Corvath::Ui {

struct InfoPopUpOptions : IWindowOptions {
  std::string Text;
};

// A short message that closes itself after `lifetime` seconds of real time. A second pop-up with the text of
// one already shown removes itself.
class InfoPopUp final : public TypedWindow<InfoPopUpOptions> {
 public:
  static constexpr std::string_view MetaId = "InfoPopUp";

  void SetLabel(engine::Text* label) { text_ = engine::MakeWeak(label); }
  void SetLifetime(float seconds) { lifetime_ = seconds; }
  bool IsPopup() const override { return true; }

 protected:
  std::shared_ptr<InfoPopUpOptions> DefaultOptions() const override { return std::make_shared<InfoPopUpOptions>(); }
  void Prepare() override;

 private:
  bool IsShownElsewhere() const;

  engine::WeakRef<engine::Text> text_;
  float lifetime_ = 3;
};

}  // namespace Corvath::Ui
