/*
 * Looks up shader parameters by exact name; a missing one yields a fixed default and is not
 * inserted, so reading never changes what HasFloat or HasColor answers.
 */
#include "engine/world/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

Color Material::MainColor() const {
  if (auto it = colors_.find("_BaseColor"); it != colors_.end()) return it->second;
  return GetColor("_Color");
}

}  // namespace engine
