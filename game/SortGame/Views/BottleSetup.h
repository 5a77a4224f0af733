#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "framework/Scripts/Context/Provider.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Views/LevelScreen/LevelScreenProviders.h"
#include "game/SortGame/BottleLayout.h"

namespace Game {

class VantrelLevel;

// Scales the level's bottles and lays them out in rows inside the play field ("sort_level_setup_config"),
// then sizes every cube to its bottle's slot markers. Called after a build and again after bottles are
// added.
class BottleSetup final : public engine::Component {
 public:
  void Inject(std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> field,
              std::shared_ptr<MordaneConfigs> configs) {
    field_ = std::move(field);
    configs_ = std::move(configs);
  }
  void SetLevel(VantrelLevel* level) { level_ = engine::MakeWeak(level); }
  void Setup();

 private:
  std::shared_ptr<Corvath::Core::IProvider<GameFieldBoundaries>> field_;
  std::shared_ptr<MordaneConfigs> configs_;
  engine::WeakRef<VantrelLevel> level_;
  BottleLayout layout_;
};

}  // namespace Game
