/*
 * Collects the bottles of the current level view for skinning, afresh on each call. No level gives
 * nullopt, while a level without bottles gives an empty vector, so callers can tell the two apart.
 */
#include "game/SortGame/Skins/VantrelLevelSkinTargets.h"

#include "game/SortGame/Views/Bottle.h"

namespace Game::Shop {

std::optional<std::vector<SkinnedBottle>> VantrelLevelSkinTargets::Bottles() const {
  const VantrelLevel* level = level_->Level();
  if (level == nullptr) return std::nullopt;
  std::vector<SkinnedBottle> bottles;
  for (const Bottle* bottle : level->Bottles()) {
    SkinnedBottle& skinned = bottles.emplace_back();
    for (SortCube* cube : bottle->CubesStack()) skinned.cubes.push_back(cube);
    skinned.maxStackSize = bottle->MaxStackSize();
    skinned.frame = bottle->Frame();
    skinned.cap = bottle->Cap();
  }
  return bottles;
}

}  // namespace Game::Shop
