#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/Material.h"

namespace Game::Shop {

// What the sort skins dress, as the sort mode's views offer it.
class ISkinnedSortCube {
 public:
  virtual ~ISkinnedSortCube() = default;
  // The colour id: the index into a cube skin's arrays.
  virtual int Id() const = 0;
  // The mesh with the shared material, the sprite hidden.
  virtual void UpdateView(std::shared_ptr<engine::Material> material) = 0;
  // The sprite, the mesh hidden.
  virtual void UpdateView(const std::string& sprite) = 0;
};

class ISkinnedBottleFrame {
 public:
  virtual ~ISkinnedBottleFrame() = default;
  // Takes the current bottle skin's art for that capacity.
  virtual void Rescale(int cubesCount) = 0;
  // Fades the fill overlay towards the fill rate (0 to 1).
  virtual void UpdateAdditionalSpriteView(float bottleFillRate) = 0;
};

class ISkinnedBottleCap {
 public:
  virtual ~ISkinnedBottleCap() = default;
  virtual void UpdateView(const std::string& currentBottleFrameSkinId, const std::string& currentBottleCapId) = 0;
};

// One bottle: its cubes bottom up, its capacity, its frame and cap (either may be missing).
struct SkinnedBottle {
  std::vector<ISkinnedSortCube*> cubes;
  int maxStackSize = 0;
  ISkinnedBottleFrame* frame = nullptr;
  ISkinnedBottleCap* cap = nullptr;
};

class ISortSkinTargets {
 public:
  virtual ~ISortSkinTargets() = default;
  // None when no sort level with its bottles is on screen.
  virtual std::optional<std::vector<SkinnedBottle>> Bottles() const = 0;
};

}  // namespace Game::Shop
