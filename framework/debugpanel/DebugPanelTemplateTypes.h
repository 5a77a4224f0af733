#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::DebugPanel {

// The debug panel's component types as templates name them (paths are from the template's root):
//   DebugPanel {tabs: [paths of DebugTab], debugPage, canvasGroup, closeButton (calls Close)}
//   DebugTab {TabButton, TabLabel, background, activeColor, disabledColor}
//   DebugPage {headerTemplate, lineTemplate (resource paths), content}
//   DebugComponentHeader {header}
//   DebugButton {canvasGroup, button (calls ShowDebugPanel)}
//   DebugPanelRoot {}
//   BuildVersionDebug {debug component fields, label}
//   RuntimeOptionsPanel, ToggleOptionsPanel, InvokableOptionsPanel {rowTemplate, footer}
//   RuntimeOptionView {optionNameText, slider, optionValue, min, max}; ToggleOptionView {optionNameText,
//   toggle}; InvokableOptionView {optionNameText, namedButtonTemplate, buttonsParent}; NamedButton
//   {namePlaceholder, button}
//   ModuleValidation {debug component fields, rowTemplate, footer, panelRect, layoutGroup}
//   VerificationView {images: [{severity: "Log"|"Warning"|"Error", image}], nameText, messageText,
//                     colors: [{severity, color}]}
//   ValidationIndicator {scaleAmount, duration, debugButton}
struct DebugPanelTemplateTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Corvath::DebugPanel
