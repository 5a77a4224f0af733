/*
 * Teaches the component registry how to build the debug panel's components from template JSON.
 * Each type gets a name, which a template writes as an entry's "type", and usually a configure
 * function that copies plain values and turns object paths into component references. Components
 * meant for the panel's pages go through DebugComponentTypes::Register, which also reads their tab
 * fields and marks the name for the panel's search. Register is the entry point and must run
 * before templates with these names are built or searched for.
 */
#include "framework/debugpanel/DebugPanelTemplateTypes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateInstantiator.h"
#include "framework/Scripts/Utils/TemplateProperties.h"
#include "framework/Shared/Ui/TemplateButtons.h"
#include "framework/Shared/Ui/UiTemplateTypes.h"
#include "framework/debugpanel/DebugComponentTypes.h"
#include "framework/debugpanel/DebugPanel.h"
#include "framework/debugpanel/Options/DebugOptionViews.h"
#include "framework/debugpanel/Validation/ModuleValidationViews.h"

namespace Corvath::DebugPanel {
namespace {

using Core::Modules::MessageSeverity;
using nlohmann::json;
using Ui::UiTemplateTypes;
using Utils::TemplateProperties;

// An entry without "severity" counts as Log. Names are compared exactly, so "warning" in lower
// case throws a TemplateError instead of being taken for Log.
MessageSeverity SeverityNamed(const json& entry, const engine::TemplateContext& context) {
  const std::string name = entry.value("severity", std::string("Log"));
  if (name == "Log") return MessageSeverity::Log;
  if (name == "Warning") return MessageSeverity::Warning;
  if (name == "Error") return MessageSeverity::Error;
  throw engine::TemplateError(context.Describe("unknown severity '" + name + "'"));
}

// The fallback serves only an absent key. The test must come first, because operator[] on a const
// json object requires the key to exist.
engine::Color ColorOr(const json& properties, const char* key, engine::Color fallback) {
  return properties.contains(key) ? properties[key].get<engine::Color>() : fallback;
}

void ConfigureDebugPanel(DebugPanel& panel, const json& p, const engine::TemplateContext& c) {
  // The order of this list matters: the settings' ids are matched to it by position, and the
  // remembered tab is an index into it. Reordering the paths therefore changes which tab shows
  // which id and which one reopens. Without "tabs" the list stays empty and the panel opens no
  // page.
  for (const json& path : p.value("tabs", json::array())) {
    panel.tabs.push_back(engine::MakeWeak(&c.RequireComponent<DebugTab>(path.get<std::string>())));
  }
  panel.debugPage = TemplateProperties::ComponentAt<DebugPage>(p, "debugPage", c);
  panel.canvasGroup = TemplateProperties::ComponentAt<engine::CanvasGroup>(p, "canvasGroup", c);
  if (p.contains("closeButton"))
    Ui::OnTemplateButtonClick(c, p, "closeButton", panel, [](DebugPanel& t) { t.Close(); });
}

void ConfigureDebugTab(DebugTab& tab, const json& p, const engine::TemplateContext& c) {
  tab.TabButton = TemplateProperties::ComponentAt<engine::Button>(p, "TabButton", c);
  tab.TabLabel = TemplateProperties::ComponentAt<engine::Text>(p, "TabLabel", c);
  tab.background = TemplateProperties::ComponentAt<engine::Image>(p, "background", c);
  // The tab's current colour is the fallback, so a template that names neither colour keeps the
  // class defaults, white for active and black for disabled.
  tab.activeColor = ColorOr(p, "activeColor", tab.activeColor);
  tab.disabledColor = ColorOr(p, "disabledColor", tab.disabledColor);
}

// Only the names of the header and line templates are stored here. DebugPage instantiates them
// later, once per component whenever a tab is activated, so a wrong name goes unnoticed at this
// point.
void ConfigureDebugPage(DebugPage& page, const json& p, const engine::TemplateContext& c) {
  page.headerTemplate = p.value("headerTemplate", std::string());
  page.lineTemplate = p.value("lineTemplate", std::string());
  page.content = TemplateProperties::ComponentAt<engine::Transform>(p, "content", c);
}

void ConfigureDebugButton(DebugButton& button, const json& p, const engine::TemplateContext& c) {
  button.canvasGroup = TemplateProperties::ComponentAt<engine::CanvasGroup>(p, "canvasGroup", c);
  if (p.contains("button"))
    Ui::OnTemplateButtonClick(c, p, "button", button, [](DebugButton& t) { t.ShowDebugPanel(); });
}

// Shared by the three option lists, whose panels differ in type but take the same two settings.
// TPanel must have a `rowTemplate` string and a `footer` transform reference, or the instantiation
// fails to compile.
template <class TPanel>
void RegisterOptionsPanel(engine::ComponentRegistry& registry, std::string typeName) {
  UiTemplateTypes::RegisterInjected<TPanel>(
      registry, std::move(typeName), [](TPanel& panel, const json& p, const engine::TemplateContext& c) {
        panel.rowTemplate = p.value("rowTemplate", std::string());
        panel.footer = TemplateProperties::ComponentAt<engine::Transform>(p, "footer", c);
      });
}

void RegisterOptionTypes(engine::ComponentRegistry& registry) {
  RegisterOptionsPanel<RuntimeOptionsPanel>(registry, "RuntimeOptionsPanel");
  RegisterOptionsPanel<ToggleOptionsPanel>(registry, "ToggleOptionsPanel");
  RegisterOptionsPanel<InvokableOptionsPanel>(registry, "InvokableOptionsPanel");
  // The string keys are the template format and do not depend on the C++ field names: a field can
  // be renamed freely, but a renamed key needs the same change in the templates.
  registry.Register<RuntimeOptionView>(
      "RuntimeOptionView", [](RuntimeOptionView& view, const json& p, const engine::TemplateContext& c) {
        view.optionNameText = TemplateProperties::ComponentAt<engine::Text>(p, "optionNameText", c);
        view.slider = TemplateProperties::ComponentAt<engine::Slider>(p, "slider", c);
        view.optionValue = TemplateProperties::ComponentAt<engine::Text>(p, "optionValue", c);
        view.min = TemplateProperties::ComponentAt<engine::Text>(p, "min", c);
        view.max = TemplateProperties::ComponentAt<engine::Text>(p, "max", c);
      });
  registry.Register<ToggleOptionView>(
      "ToggleOptionView", [](ToggleOptionView& view, const json& p, const engine::TemplateContext& c) {
        view.optionNameText = TemplateProperties::ComponentAt<engine::Text>(p, "optionNameText", c);
        view.toggle = TemplateProperties::ComponentAt<engine::Toggle>(p, "toggle", c);
      });
  UiTemplateTypes::RegisterInjected<InvokableOptionView>(
      registry, "InvokableOptionView", [](InvokableOptionView& view, const json& p, const engine::TemplateContext& c) {
        view.optionNameText = TemplateProperties::ComponentAt<engine::Text>(p, "optionNameText", c);
        view.namedButtonTemplate = p.value("namedButtonTemplate", std::string());
        view.buttonsParent = TemplateProperties::ComponentAt<engine::Transform>(p, "buttonsParent", c);
      });
  registry.Register<NamedButton>(
      "NamedButton", [](NamedButton& named, const json& p, const engine::TemplateContext& c) {
        named.namePlaceholder = TemplateProperties::ComponentAt<engine::Text>(p, "namePlaceholder", c);
        named.button = TemplateProperties::ComponentAt<engine::Button>(p, "button", c);
      });
}

// Fills two separate lists that pair a severity with an image or a colour. Entries are appended as
// written, so their order and any repeated severity are kept. For example, {"severity": "Error"}
// under "colors" yields Error with white.
void ConfigureVerificationView(VerificationView& view, const json& p, const engine::TemplateContext& c) {
  for (const json& entry : p.value("images", json::array())) {
    view.images.push_back({SeverityNamed(entry, c), TemplateProperties::ComponentAt<engine::Image>(entry, "image", c)});
  }
  for (const json& entry : p.value("colors", json::array())) {
    view.colors.push_back({SeverityNamed(entry, c), ColorOr(entry, "color", engine::Color::White())});
  }
  view.nameText = TemplateProperties::ComponentAt<engine::Text>(p, "nameText", c);
  view.messageText = TemplateProperties::ComponentAt<engine::Text>(p, "messageText", c);
}

void RegisterValidationTypes(engine::ComponentRegistry& registry) {
  // As a debug component, its tab id, priority and needToShow are read before this function runs,
  // and its dependencies are injected after it, so nothing here may rely on an injected member.
  DebugComponentTypes::Register<ModuleValidation>(
      registry, "ModuleValidation", [](ModuleValidation& page, const json& p, const engine::TemplateContext& c) {
        page.rowTemplate = p.value("rowTemplate", std::string());
        page.footer = TemplateProperties::ComponentAt<engine::Transform>(p, "footer", c);
        page.panelRect = TemplateProperties::ComponentAt<engine::RectTransform>(p, "panelRect", c);
        page.layoutGroup =
            TemplateProperties::ComponentAt<engine::HorizontalOrVerticalLayoutGroup>(p, "layoutGroup", c);
      });
  registry.Register<VerificationView>("VerificationView", ConfigureVerificationView);
  UiTemplateTypes::RegisterInjected<ValidationIndicator>(
      registry, "ValidationIndicator",
      [](ValidationIndicator& indicator, const json& p, const engine::TemplateContext& c) {
        // The indicator's own initial values are the defaults, so a template names only what it
        // changes.
        indicator.scaleAmount = p.value("scaleAmount", indicator.scaleAmount);
        indicator.duration = p.value("duration", indicator.duration);
        indicator.debugButton = TemplateProperties::ComponentAt<engine::Button>(p, "debugButton", c);
      });
}

}  // namespace

void DebugPanelTemplateTypes::Register(engine::ComponentRegistry& registry) {
  // DebugPanel, DebugPage and DebugButton have an Inject method and need the injected form.
  // Without injection the panel would return early from InitializeTabs and the page would add no
  // components.
  UiTemplateTypes::RegisterInjected<DebugPanel>(registry, "DebugPanel", ConfigureDebugPanel);
  registry.Register<DebugTab>("DebugTab", ConfigureDebugTab);
  UiTemplateTypes::RegisterInjected<DebugPage>(registry, "DebugPage", ConfigureDebugPage);
  registry.Register<DebugComponentHeader>("DebugComponentHeader",
                                          [](DebugComponentHeader& h, const json& p, const engine::TemplateContext& c) {
                                            h.header = TemplateProperties::ComponentAt<engine::Text>(p, "header", c);
                                          });
  UiTemplateTypes::RegisterInjected<DebugButton>(registry, "DebugButton", ConfigureDebugButton);
  // A marker without settings, so it has no configure function; the name lets a template carry the
  // object that the panel factory looks for.
  registry.Register<DebugPanelRoot>("DebugPanelRoot");
  // A plain registration would not remember the name, and a template whose root has this component
  // would then be left out of the panel's pages.
  DebugComponentTypes::Register<BuildVersionDebug>(
      registry, "BuildVersionDebug", [](BuildVersionDebug& version, const json& p, const engine::TemplateContext& c) {
        version.label = TemplateProperties::ComponentAt<engine::Text>(p, "label", c);
      });
  RegisterOptionTypes(registry);
  RegisterValidationTypes(registry);
}

}  // namespace Corvath::DebugPanel
