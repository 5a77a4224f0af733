/*
 * Declares the applier that joins three sources: the provider of the current block skin, the
 * targets that give the pieces on screen, and the store that loads materials. The base class gets
 * the signal bus and the shop group it serves, and UpdateViews is the step that does the dressing.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "engine/world/MaterialStore.h"
#include "game/ShapesGame/Skins/ShapesSkinTargets.h"
#include "game/Shop/Skins/GameSkinsApplier.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/SkinLook.h"

namespace Game::Shop {

// Dresses every cube of every piece, and the same cube of its hint copy, in the current block skin.
class ShapesGameSkinsApplier final : public GameSkinsApplier {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<IShapesBlocksSkinsProvider>,
                                     std::shared_ptr<IShapesSkinTargets>, std::shared_ptr<engine::MaterialStore>>;
  // The parameters stand in the same order as the types in Inject, so the two lists must change
  // together.
  ShapesGameSkinsApplier(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<IShapesBlocksSkinsProvider> skins,
                         std::shared_ptr<IShapesSkinTargets> level, std::shared_ptr<engine::MaterialStore> materials)
      : GameSkinsApplier(std::move(signals), {ShopGroup::ShapesBlocks}),
        skins_(std::move(skins)),
        level_(std::move(level)),
        materials_(std::move(materials)) {}

  void UpdateViews() override;

 private:
  void Dress(Shapes::Figure& figure, const ShapesBlocksShopItemSettings& skin);

  std::shared_ptr<IShapesBlocksSkinsProvider> skins_;
  std::shared_ptr<IShapesSkinTargets> level_;
  std::shared_ptr<engine::MaterialStore> materials_;
  // Lives as long as the applier, so what was already reported is remembered from one UpdateViews
  // to the next.
  SkinWarnings warnings_{"ShapesGameSkinsApplier"};
};

}  // namespace Game::Shop
