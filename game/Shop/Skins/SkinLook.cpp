#include "game/Shop/Skins/SkinLook.h"

#include "engine/core/Log.h"

namespace Game::Shop {
namespace {

bool Reaches(const std::vector<std::string>& items, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < items.size();
}

}  // namespace

std::optional<CubeSkinLook> CubeSkinLooks::For(const std::vector<std::string>& materials,
                                               const std::vector<std::string>& sprites, int id,
                                               engine::MaterialStore& store) {
  if (!materials.empty()) {
    if (!Reaches(materials, id)) return std::nullopt;
    return CubeSkinLook{store.Load(materials[static_cast<std::size_t>(id)]), {}};
  }
  if (!Reaches(sprites, id)) return std::nullopt;
  return CubeSkinLook{nullptr, sprites[static_cast<std::size_t>(id)]};
}

void SkinWarnings::Report(const std::string& problem) {
  if (reported_.insert(problem).second) engine::Log::Warning("[Shop] " + applier_ + ": " + problem);
}

}  // namespace Game::Shop
