#pragma once

#include <memory>

#include "engine/resources/ResourceStore.h"
#include "framework/Scripts/Flow/BinderExtensions.h"

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shop/Saves/ShopSaver.h"
#include "game/Shop/testing/ShopTestConfigs.h"
#include "game/Shop/testing/ShopTestRig.h"

namespace Game::Shop::testing {

// A skin asset of "Settings/Shop" as the shop module loads it.
template <class TSettings>
std::shared_ptr<TSettings> PackagedSkinSettings(const engine::ResourceStore& resources) {
  return std::make_shared<TSettings>(resources.LoadSettings<TSettings>(
      Corvath::Commands::BinderExtensions::SettingsAssetPath<TSettings>("Settings/Shop")));
}

// The packaged shop over a first-run record: each group's free default owned and applied.
class PackagedShop {
 public:
  PackagedShop() {
    saver->PrepareInitial();
    rig.Prepare(saver);
  }

  std::shared_ptr<ShopConfigs> configs = PackagedConfigs();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saveRequests =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<ShopSaver> saver =
      std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(saveRequests), configs);
  ShopTestRig rig{configs};
};

}  // namespace Game::Shop::testing
