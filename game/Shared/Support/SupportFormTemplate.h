#pragma once

#include <nlohmann/json.hpp>

#include "engine/templates/TemplateInstantiator.h"
#include "engine/templates/TemplateNumber.h"
#include "engine/ui/Button.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Game::SupportFormTemplate {

// The T at the path under `key`; null when the key is absent, a template error when the path holds no T.
template <class T>
T* Part(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key) {
  if (!properties.contains(key)) return nullptr;
  return &context.RequireComponent<T>(properties[key].get<std::string>());
}

inline engine::GameObject* View(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key) {
  if (!properties.contains(key)) return nullptr;
  const std::string path = properties[key].get<std::string>();
  engine::GameObject* view = context.FindObject(path);
  if (view == nullptr) throw engine::TemplateError(context.Describe("no object at '" + path + "'"));
  return view;
}

template <class W>
void OnClickOf(engine::Button* button, W& window, void (W::*action)()) {
  if (button == nullptr) return;
  button->OnClick().AddListener([self = engine::MakeWeak(&window), action] {
    if (W* target = self.Get()) (target->*action)();
  });
}

// A support form's parts, send bound to Submit and every cancel control to Cancel.
template <class W>
void Configure(W& window, const nlohmann::json& p, const engine::TemplateContext& context) {
  typename W::Parts parts;
  parts.progress = Part<engine::Text>(context, p, "progress");
  parts.submitButton = Part<engine::Button>(context, p, "submitButton");
  parts.description = Part<engine::InputField>(context, p, "description");
  parts.userReportingForm = View(context, p, "userReportingForm");
  parts.submittingMessage = View(context, p, "submittingMessage");
  parts.errorMessage = View(context, p, "errorMessage");
  parts.errorMessageDuration = engine::TemplateInt(p, "errorMessageDuration", parts.errorMessageDuration);
  window.SetParts(parts);
  OnClickOf<W>(parts.submitButton, window, &W::Submit);
  if (!p.contains("cancelButtons")) return;
  for (const auto& path : p["cancelButtons"]) {
    OnClickOf<W>(&context.RequireComponent<engine::Button>(path.get<std::string>()), window, &W::Cancel);
  }
}

}  // namespace Game::SupportFormTemplate
