/*
 * Picks a cube's material or sprite by id and drops repeated warnings. One material is enough to
 * rule out a skin's sprites altogether.
 */
#include "game/Shop/Skins/SkinLook.h"

#include "engine/core/Log.h"

namespace Game::Shop {
int CubeSkinLooks::Count(const std::vector<std::string>& materials, const std::vector<std::string>& sprites) {
  return static_cast<int>(materials.empty() ? sprites.size() : materials.size());
}

std::optional<CubeSkinLook> CubeSkinLooks::For(const std::vector<std::string>& materials,
                                               const std::vector<std::string>& sprites, int id,
                                               engine::MaterialStore& store) {
  // With 2 materials and 12 sprites Count is 2, so id 2 has no look although sprites[2] exists.
  if (id < 0 || id >= Count(materials, sprites)) return std::nullopt;
  const auto index = static_cast<std::size_t>(id);
  if (!materials.empty()) return CubeSkinLook{store.Load(materials[index]), {}};
  return CubeSkinLook{nullptr, sprites[index]};
}

void SkinWarnings::Report(const std::string& problem) {
  // The second member is true only for text not yet in the set.
  if (reported_.insert(problem).second) engine::Log::Warning("[Shop] " + applier_ + ": " + problem);
}

}  // namespace Game::Shop
