/*
 * Registers the framework's debug views so that templates can create them by name. Each entry
 * supplies a function that reads the view's properties, looks up the components it refers to
 * through the template context, and links buttons to the view's methods. WalletDebug, the quality
 * selector and the vibrations tester go through the debug panel's registration; the currency line
 * and indicator go through RegisterInjected instead.
 */
#include "framework/Shared/Debug/FrameworkDebugViewTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Debug/QualitySettingsDropdownSelector.h"
#include "framework/Shared/Debug/VibrationsTesterComponent.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/Shared/Wallet/Debug/WalletDebug.h"
#include "framework/debugpanel/DebugComponentTypes.h"

namespace Corvath::Tools {
namespace {

using nlohmann::json;
using Utils::TemplateProperties;
using Wallet::CurrencyDebugLine;
using Wallet::DebugCurrencyIndicator;
using Wallet::WalletDebug;

// Fills the references first, then links the buttons, so the indicator and field are assigned
// before a click can reach Add or Retrieve.
void ConfigureCurrencyDebugLine(CurrencyDebugLine& line, const json& p, const engine::TemplateContext& c) {
  line.currencyIndicator = TemplateProperties::ComponentAt<DebugCurrencyIndicator>(p, "currencyIndicator", c);
  line.field = TemplateProperties::ComponentAt<engine::InputField>(p, "field", c);
  // Each button is optional: without its property no handler is attached, and the line can still
  // offer just one of the two actions.
  if (p.contains("addButton"))
    Ui::OnTemplateButtonClick(c, p, "addButton", line, [](CurrencyDebugLine& t) { t.Add(); });
  if (p.contains("retrieveButton")) {
    Ui::OnTemplateButtonClick(c, p, "retrieveButton", line, [](CurrencyDebugLine& t) { t.Retrieve(); });
  }
}

}  // namespace

void FrameworkDebugViewTypes::Register(engine::ComponentRegistry& registry) {
  // The type name given here is the text templates use, so changing it breaks the templates that
  // hold the old one.
  DebugPanel::DebugComponentTypes::Register<WalletDebug>(
      registry, "WalletDebug", [](WalletDebug& view, const json& p, const engine::TemplateContext& c) {
        // Only the path is stored here, and a missing property gives an empty string; the panel's
        // rectangle, by contrast, is looked up right away.
        view.lineTemplate = p.value("lineTemplate", std::string());
        view.panelRect = TemplateProperties::ComponentAt<engine::RectTransform>(p, "panelRect", c);
      });
  Ui::UiTemplateTypes::RegisterInjected<CurrencyDebugLine>(registry, "CurrencyDebugLine", ConfigureCurrencyDebugLine);
  Ui::UiTemplateTypes::RegisterInjected<DebugCurrencyIndicator>(
      registry, "DebugCurrencyIndicator",
      [](DebugCurrencyIndicator& indicator, const json& p, const engine::TemplateContext& c) {
        indicator.counter = TemplateProperties::ComponentAt<engine::Text>(p, "counter", c);
      });
  DebugPanel::DebugComponentTypes::Register<QualitySettingsDropdownSelector>(
      registry, "QualitySettingsDropdownSelector",
      [](QualitySettingsDropdownSelector& selector, const json& p, const engine::TemplateContext& c) {
        selector.dropdownList = TemplateProperties::ComponentAt<engine::Dropdown>(p, "dropdownList", c);
      });
  DebugPanel::DebugComponentTypes::Register<VibrationsTesterComponent>(
      registry, "VibrationsTesterComponent",
      [](VibrationsTesterComponent& tester, const json& p, const engine::TemplateContext& c) {
        tester.dropdownList = TemplateProperties::ComponentAt<engine::Dropdown>(p, "dropdownList", c);
        if (p.contains("invokeButton")) {
          // The handler receives the tester as its argument and captures nothing, so the choice is
          // read when the button is clicked, not when the template is configured.
          Ui::OnTemplateButtonClick(c, p, "invokeButton", tester,
                                    [](VibrationsTesterComponent& t) { t.InvokeSelectedHaptic(); });
        }
      });
}

}  // namespace Corvath::Tools
