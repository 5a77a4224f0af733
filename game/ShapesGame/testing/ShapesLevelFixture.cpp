/*
 * Sets up a container with the shapes settings and services, and a "Level" root object for built
 * figures to hang under. The constructor binds the fixture's own stores, signal bus and configs
 * before ShapesBindings adds the rest.
 */
#include "game/ShapesGame/testing/ShapesLevelFixture.h"

#include "engine/objects/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/configs/Parser.h"
#include "game/ShapesGame/Install/ShapesBindings.h"

namespace Game::Shapes::testing {
namespace {

template <class T>
void BindOwned(engine::DiContainer& container, T& service) {
  // The pointer aliases an empty owner, so the container never deletes the service. The fixture's
  // members own these services and are declared before the container, so they outlive it.
  container.Bind<T>().FromInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &service));
}

}  // namespace

ShapesLevelFixture::ShapesLevelFixture(std::vector<GatheredFigureConfig> levels) {
  engine::UiTemplateTypes::Register(registry);
  configs->MordaneLevels = std::move(levels);
  configs->ScoreSystemConfig.MordanePointsPerBlock = 5;
  BindOwned(container, resources);
  BindOwned(container, templates);
  BindOwned(container, registry);
  container.Bind<engine::SignalBus>().FromInstance(signals);
  container.Bind<MordaneConfigs>().FromInstance(configs);
  ShapesBindings::BindSettings(container);
  ShapesBindings::BindServices(container);
  levelRoot = &engine::GameObject::Create("Level");
}

ShapesLevelFixture::~ShapesLevelFixture() { engine.GetWorld().Clear(); }

std::vector<GatheredFigureConfig> ShapesLevelFixture::ShippedLevels(const engine::ResourceStore& resources) {
  std::vector<GatheredFigureConfig> levels;
  for (const std::string& path : resources.List("Configs")) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (path.rfind("Configs/GatheredFigure", 0) != 0) continue;
    auto block = Corvath::Configs::Parser().ParseJson<std::vector<GatheredFigureConfig>>(resources.LoadText(path));
    levels.insert(levels.end(), block.begin(), block.end());
  }
  return levels;
}

void ShapesLevelFixture::Clear() {
  // Iterates over a copy of the child list, so that destroying children cannot disturb the loop.
  for (engine::Transform* child : std::vector<engine::Transform*>(levelRoot->GetTransform().Children())) {
    engine::Destroy(child->GetGameObject());
  }
  engine.Frame();
}

}  // namespace Game::Shapes::testing
