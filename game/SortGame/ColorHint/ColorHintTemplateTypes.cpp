/*
 * Connects the colour hint's button and window to the template system. Each registration's
 * callback finds the parts named in the JSON and passes them to the component. The window's close
 * buttons get their click listeners here too, so the window itself is given only its images.
 */
#include "game/SortGame/ColorHint/ColorHintTemplateTypes.h"

#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "game/Shared/Views/TemplateParts.h"
#include "game/SortGame/ColorHint/ColorHintButton.h"
#include "game/SortGame/ColorHint/ColorHintWindow.h"

namespace Game {

void RegisterColorHintTemplates(engine::ComponentRegistry& registry) {
  using nlohmann::json;
  using Corvath::Ui::UiTemplateTypes;
  UiTemplateTypes::RegisterInjected<ColorHintButton>(
      registry, "ColorHintButton", [](ColorHintButton& button, const json& p, const engine::TemplateContext& c) {
        // Designated initialisers must keep the order in which Parts declares its fields.
        button.SetParts({.button = TemplateParts::Optional<engine::Button>(c, p, "button"),
                         .canvasGroup = TemplateParts::Optional<engine::CanvasGroup>(c, p, "canvasGroup"),
                         .adView = TemplateParts::Object(c, p, "adView")});
      });
  UiTemplateTypes::RegisterWindow<ColorHintWindow>(
      registry, "ColorHintWindow", [](ColorHintWindow& window, const json& p, const engine::TemplateContext& c) {
        window.SetImages(TemplateParts::List<engine::Image>(c, p, "cubesImages"),
                         TemplateParts::List<engine::Image>(c, p, "bottleImages"));
        // Several buttons may close the same window, each through its own weak reference, so a
        // click after the window is gone does nothing.
        for (engine::Button* close : TemplateParts::List<engine::Button>(c, p, "closeButtons")) {
          close->OnClick().AddListener([self = engine::MakeWeak(&window)] {
            if (self) self->Close();
          });
        }
      });
}

}  // namespace Game
