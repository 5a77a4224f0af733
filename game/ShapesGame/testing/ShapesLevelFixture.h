#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/resources/ResourceStore.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateStore.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/ShapesGame/Figures/GatheredFigure.h"
#include "game/ShapesGame/Level/GatheredFigureSetup.h"
#include "game/ShapesGame/Settings/MordaneLayersProvider.h"

namespace Game::Shapes::testing {

// The shapes services over the packaged resources, on a manual clock, with the level records given.
class ShapesLevelFixture {
 public:
  explicit ShapesLevelFixture(std::vector<GatheredFigureConfig> levels = {});
  ~ShapesLevelFixture();

  // The records of every "GatheredFigure" default text, in key order.
  static std::vector<GatheredFigureConfig> ShippedLevels(const engine::ResourceStore& resources);

  GatheredFigureSetup& Setup() { return *container.Resolve<GatheredFigureSetup>(); }
  const MordaneLayersProvider& Layers() { return *container.Resolve<MordaneLayersProvider>(); }
  // The level built under the level root.
  GatheredFigure& Build(const std::string& id) { return Setup().InstantiateGatheredFigure(id, &levelRoot->GetTransform()); }
  // Destroys what was built, at the end of a frame.
  void Clear();

  engine::testing::TestEngine engine;
  engine::ResourceStore resources{engine::ResourceStore::PackagedRoot()};
  engine::ComponentRegistry registry;
  engine::TemplateStore templates{resources, registry};
  engine::DiContainer container;
  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<MordaneConfigs> configs = std::make_shared<MordaneConfigs>();
  engine::GameObject* levelRoot = nullptr;
};

}  // namespace Game::Shapes::testing
