/*
 * Dresses the sort level in three passes over one list of bottles: cubes, frames, caps. The cube
 * and cap passes fetch their skins themselves and return early when one is missing, which does not
 * stop the other passes.
 */
#include "game/Shop/Skins/SortGameSkinsApplier.h"

#include <string>

namespace Game::Shop {

void SortGameSkinsApplier::UpdateViews() {
  const auto bottles = level_->Bottles();
  if (!bottles) return;
  DressCubes(*bottles);
  DressFrames(*bottles);
  DressCaps(*bottles);
}

void SortGameSkinsApplier::DressCubes(const std::vector<SkinnedBottle>& bottles) {
  const SortCubesShopItemSettings* skin = cubes_->GetCurrentSkin();
  if (skin == nullptr) {
    warnings_.Report("no current cube skin; the cubes keep their look");
    return;
  }
  const SortCubesSkin& data = skin->GetSkinData();
  for (const SkinnedBottle& bottle : bottles) {
    for (ISkinnedSortCube* cube : bottle.cubes) {
      const auto look = CubeSkinLooks::For(data.Materials, data.Sprites, cube->Id(), *materials_);
      if (!look) {
        // The text holds the colour and the skin id, so each such pair is written once however
        // many cubes share it. The cube keeps its look and the loop goes on.
        warnings_.Report("colour " + std::to_string(cube->Id()) + " has no look in cube skin " + skin->Id);
      } else if (look->material) {
        cube->UpdateView(look->material);
      } else {
        cube->UpdateView(look->sprite);
      }
    }
  }
}

// The frame reads the bottle skin for its capacity itself; a bottle of no capacity shows no fill.
void SortGameSkinsApplier::DressFrames(const std::vector<SkinnedBottle>& bottles) {
  for (const SkinnedBottle& bottle : bottles) {
    if (bottle.frame == nullptr) continue;
    bottle.frame->Rescale(bottle.maxStackSize);
    // 3 cubes in a bottle of 4 give 0.75. The casts come before the division, as 3 / 4 in integers
    // would be 0.
    const float fillRate = bottle.maxStackSize > 0
                               ? static_cast<float>(bottle.cubes.size()) / static_cast<float>(bottle.maxStackSize)
                               : 0.0F;
    bottle.frame->UpdateAdditionalSpriteView(fillRate);
  }
}

void SortGameSkinsApplier::DressCaps(const std::vector<SkinnedBottle>& bottles) {
  const SortBottleShopItemSettings* bottleSkin = bottles_->GetCurrentSkin();
  const SortBottleCapShopItemSettings* capSkin = caps_->GetCurrentSkin();
  // UpdateView takes both ids together, so one missing skin leaves all caps as they are.
  if (bottleSkin == nullptr || capSkin == nullptr) {
    warnings_.Report("no current bottle or cap skin; the caps keep their look");
    return;
  }
  for (const SkinnedBottle& bottle : bottles) {
    if (bottle.cap != nullptr) bottle.cap->UpdateView(bottleSkin->Id, capSkin->Id);
  }
}

}  // namespace Game::Shop
