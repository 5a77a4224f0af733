#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/world/MaterialStore.h"
#include "game/Shop/Skins/GameSkinsApplier.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/SkinLook.h"
#include "game/Shop/Skins/SortSkinTargets.h"

namespace Game::Shop {

// Dresses the sort level on screen: every cube in its colour's look, every frame for its capacity with the
// fill overlay faded to how full it is, every cap for the current bottle and cap skins.
class SortGameSkinsApplier final : public GameSkinsApplier {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ISortCubesSkinsProvider>,
                                     std::shared_ptr<ISortBottleSkinProvider>, std::shared_ptr<ISortBottleCapSkinProvider>,
                                     std::shared_ptr<ISortSkinTargets>, std::shared_ptr<engine::MaterialStore>>;
  SortGameSkinsApplier(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ISortCubesSkinsProvider> cubes,
                       std::shared_ptr<ISortBottleSkinProvider> bottles, std::shared_ptr<ISortBottleCapSkinProvider> caps,
                       std::shared_ptr<ISortSkinTargets> level, std::shared_ptr<engine::MaterialStore> materials)
      : GameSkinsApplier(std::move(signals), {ShopGroup::SortCubes, ShopGroup::SortBottles, ShopGroup::BottleCaps}),
        cubes_(std::move(cubes)),
        bottles_(std::move(bottles)),
        caps_(std::move(caps)),
        level_(std::move(level)),
        materials_(std::move(materials)) {}

  void UpdateViews() override;

 private:
  void DressCubes(const std::vector<SkinnedBottle>& bottles);
  static void DressFrames(const std::vector<SkinnedBottle>& bottles);
  void DressCaps(const std::vector<SkinnedBottle>& bottles);

  std::shared_ptr<ISortCubesSkinsProvider> cubes_;
  std::shared_ptr<ISortBottleSkinProvider> bottles_;
  std::shared_ptr<ISortBottleCapSkinProvider> caps_;
  std::shared_ptr<ISortSkinTargets> level_;
  std::shared_ptr<engine::MaterialStore> materials_;
  SkinWarnings warnings_{"SortGameSkinsApplier"};
};

}  // namespace Game::Shop
