/*
 * Turns JSON material assets into Material objects and hands the same object out for every later
 * request of a path. Load looks in the map first and calls Read on a miss; when Read throws,
 * nothing has been inserted, so the next Load of that path tries again.
 */
#include "engine/world/MaterialStore.h"

#include "engine/templates/JsonMath.h"
#include "engine/templates/TemplateNumber.h"

namespace engine {

const std::shared_ptr<Material>& MaterialStore::Load(std::string_view path) {
  if (auto found = loaded_.find(path); found != loaded_.end()) return found->second;
  return loaded_.emplace(std::string(path), Read(path)).first->second;
}

std::shared_ptr<Material> MaterialStore::Read(std::string_view path) const {
  // Outside the try, so a loading error passes through without being wrapped a second time.
  const nlohmann::json json = resources_.LoadJson(path);
  try {
    auto material = std::make_shared<Material>(json.value("name", std::string(path)));
    // items() only refers to its object, so this copy must outlive the loop.
    const nlohmann::json colors = json.value("colors", nlohmann::json::object());
    for (const auto& [property, value] : colors.items()) material->SetColor(property, value.get<Color>());
    const nlohmann::json floats = json.value("floats", nlohmann::json::object());
    for (const auto& [property, value] : floats.items()) material->SetFloat(property, value.get<float>());
    material->SetRenderQueue(TemplateInt(json, "renderQueue", Material::kGeometryQueue));
    return material;
  } catch (const std::exception& error) {
    throw ResourceError(std::string(path), "Material '" + std::string(path) + "' cannot be read: " + error.what());
  }
}

}  // namespace engine
