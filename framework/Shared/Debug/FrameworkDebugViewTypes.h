#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::Tools {

// The framework's debug views as templates name them (each debug component also takes "tabId", "priority"
// and "needToShow"; paths are from the template's root):
//   WalletDebug {lineTemplate (a resource path), panelRect}
//   CurrencyDebugLine {currencyIndicator, field, addButton (Add), retrieveButton (Retrieve)}
//   DebugCurrencyIndicator {counter}
//   QualitySettingsDropdownSelector {dropdownList}
//   VibrationsTesterComponent {dropdownList, invokeButton (InvokeSelectedHaptic)}
struct FrameworkDebugViewTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Corvath::Tools
