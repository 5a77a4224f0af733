/*
 * Parses a template on first use and serves later requests from the cache.
 */
#include "engine/templates/TemplateStore.h"

namespace engine {

const nlohmann::json& TemplateStore::Load(std::string_view path) {
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
  // References into a std::map survive later insertions, so earlier results stay valid.
  return loaded_.emplace(std::string(path), resources_.LoadJson(path)).first->second;
}

GameObject& TemplateStore::Instantiate(std::string_view path, Transform* parent) {
  return instantiator_.Instantiate(Load(path), parent, std::string(path));
}

}  // namespace engine
