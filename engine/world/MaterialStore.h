#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/ResourceStore.h"
#include "engine/world/Material.h"

namespace engine {

// Materials as resources: a JSON asset {"name", "colors": {"_BaseColor": [r, g, b, a] or "#RRGGBB"},
// "floats": {"_Emissive": 0}, "renderQueue": 2000}. Every path gives one shared Material for the life of
// the store, so whatever changes it (a glow, a grey level, a render queue) changes every shape drawn with
// it. A missing or malformed asset raises a ResourceError naming its path.
class MaterialStore {
 public:
  explicit MaterialStore(const ResourceStore& resources) : resources_(resources) {}

  const std::shared_ptr<Material>& Load(std::string_view path);
  std::size_t LoadedCount() const { return loaded_.size(); }

 private:
  std::shared_ptr<Material> Read(std::string_view path) const;

  const ResourceStore& resources_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> loaded_;
};

}  // namespace engine
