/*
 * Ties the shared re-skin subscription to the level background: the base class listens for the
 * Backgrounds group and calls UpdateViews, which joins the current skin to the current view.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/Shop/Skins/GameSkinsApplier.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/Shop/Skins/SkinLook.h"

namespace Game::Shop {

// Rebuilds the level's background from the current background skin's template.
class LevelBackgroundSkinsApplier final : public GameSkinsApplier {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ILevelBackgroundSkinsProvider>,
                                     std::shared_ptr<Corvath::Core::IProvider<BackgroundProvider>>>;
  LevelBackgroundSkinsApplier(std::shared_ptr<engine::SignalBus> signals,
                              std::shared_ptr<ILevelBackgroundSkinsProvider> skins,
                              std::shared_ptr<Corvath::Core::IProvider<BackgroundProvider>> background)
      : GameSkinsApplier(std::move(signals), {ShopGroup::Backgrounds}),
        skins_(std::move(skins)),
        background_(std::move(background)) {}

  void UpdateViews() override;

 private:
  std::shared_ptr<ILevelBackgroundSkinsProvider> skins_;
  // A provider rather than the view itself, because there may be no background; the instance is
  // asked for at each update.
  std::shared_ptr<Corvath::Core::IProvider<BackgroundProvider>> background_;
  // Kept for the applier's lifetime, so repeated updates without a skin write one line.
  SkinWarnings warnings_{"LevelBackgroundSkinsApplier"};
};

}  // namespace Game::Shop
