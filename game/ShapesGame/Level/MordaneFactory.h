#pragma once

#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/templates/TemplateStore.h"
#include "game/ShapesGame/Level/GatheredFiguresCache.h"
#include "game/ShapesGame/Level/IMordaneFactory.h"
#include "game/ShapesGame/Settings/GatheredFigureElementsContainer.h"

namespace Game::Shapes {

// The level factory of the running game: template copies whose shapes components the container fills as
// soon as the call returns. The elements container is the one bound from its resource path.
class MordaneFactory final : public IMordaneFactory {
 public:
  void Inject(engine::DiContainer& container, std::shared_ptr<IGatheredFigureCache> cache,
              std::shared_ptr<engine::TemplateStore> templates,
              std::shared_ptr<GatheredFigureElementsContainer> elements);

  engine::GameObject& SpawnBasicGatheredFigure(engine::Transform* parent) override;
  engine::GameObject& SpawnBasicFigure(engine::Transform* parent) override;
  engine::GameObject& SpawnFigureCube(int id, engine::Transform* parent) override;
  void InjectInObject(engine::GameObject& object) override;

 private:
  engine::GameObject& Spawn(const std::string& path, engine::Transform* parent);

  engine::DiContainer* container_ = nullptr;
  std::shared_ptr<IGatheredFigureCache> gatheredFiguresCache_;
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<GatheredFigureElementsContainer> elements_;
};

}  // namespace Game::Shapes
