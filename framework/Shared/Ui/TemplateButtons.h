#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/Button.h"

namespace Corvath::Ui {

// Wires the button that a template names under `key` (a path from the template's root) to `action` on
// `target`, for as long as the target lives. A missing button is a template error.
template <class T, class F>
void OnTemplateButtonClick(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key,
                           T& target, F action) {
  auto& button = context.RequireComponent<engine::Button>(properties.value(key, std::string()));
  button.OnClick().AddListener([self = engine::MakeWeak(&target), action = std::move(action)] {
    if (self) action(*self.Get());
  });
}

}  // namespace Corvath::Ui
