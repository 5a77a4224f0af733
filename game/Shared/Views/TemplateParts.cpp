/*
 * Turns the paths in a template's JSON into game objects or transforms: an absent key gives null
 * or an empty list, while a path that finds nothing throws a TemplateError.
 */
#include "game/Shared/Views/TemplateParts.h"

namespace Game::TemplateParts {
namespace {

engine::GameObject& RequireObject(const engine::TemplateContext& context, const std::string& path) {
  engine::GameObject* object = context.FindObject(path);
  if (object == nullptr) throw engine::TemplateError(context.Describe("no object at '" + path + "'"));
  return *object;
}

}  // namespace

engine::GameObject* Object(const engine::TemplateContext& context, const nlohmann::json& properties, const char* key) {
  if (!properties.contains(key)) return nullptr;
  return &RequireObject(context, properties[key].get<std::string>());
}

engine::Transform* Transform(const engine::TemplateContext& context, const nlohmann::json& properties,
                             const char* key) {
  // Object has already thrown for a path that finds nothing, so null here means an absent key.
  engine::GameObject* object = Object(context, properties, key);
  return object == nullptr ? nullptr : &object->GetTransform();
}

std::vector<engine::GameObject*> Objects(const engine::TemplateContext& context, const nlohmann::json& properties,
                                         const char* key) {
  std::vector<engine::GameObject*> found;
  if (!properties.contains(key)) return found;
  // Order and repeats are kept. One path that finds nothing throws, so the caller never gets a
  // partial list.
  for (const auto& path : properties[key]) found.push_back(&RequireObject(context, path.get<std::string>()));
  return found;
}

}  // namespace Game::TemplateParts
