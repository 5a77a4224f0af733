#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Button.h"
#include "framework/Scripts/Utils/TemplateProperties.h"

// Readers of the shell's view templates: the parts a view names by path inside its own template.
namespace Game::TemplateParts {

// The T at the path under `key`; null when the key is absent, a template error when the path holds no T.
template <class T>
T* Optional(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key) {
  if (!properties.contains(key)) return nullptr;
  return &context.RequireComponent<T>(properties[key].get<std::string>());
}

engine::GameObject* Object(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key);
engine::Transform* Transform(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key);

template <class T>
std::vector<T*> List(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key) {
  std::vector<T*> found;
  if (!properties.contains(key)) return found;
  for (const auto& path : properties[key]) found.push_back(&context.RequireComponent<T>(path.get<std::string>()));
  return found;
}

// Every button the property lists (paths) calls `action` on the target while the target lives.
template <class T, class F>
void OnButtonsClick(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key,
                    T& target, F action) {
  for (engine::Button* button : List<engine::Button>(context, properties, key)) {
    button->OnClick().AddListener([self = engine::MakeWeak(&target), action] {
      if (self) action(*self.Get());
    });
  }
}

std::vector<engine::GameObject*> Objects(const engine::TemplateContext& context, const nlohmann::json& properties,
                                         const char* key);

inline engine::Ease Ease(const nlohmann::json& properties, const char* key, engine::Ease fallback) {
  return Corvath::Utils::TemplateProperties::Ease(properties, key, fallback);
}

}  // namespace Game::TemplateParts
