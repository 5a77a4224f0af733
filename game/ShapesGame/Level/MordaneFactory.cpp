/*
 * Makes level objects from the templates named in the elements container and returns them already
 * posed and injected. The spawn methods all go through Spawn, which instantiates, resets the pose
 * and then injects. The container is held as a bare pointer, so it must outlive the factory.
 */
#include "game/ShapesGame/Level/MordaneFactory.h"

#include "game/ShapesGame/Figures/Cube.h"

namespace Game::Shapes {

void MordaneFactory::Inject(engine::DiContainer& container, std::shared_ptr<IGatheredFigureCache> cache,
                            std::shared_ptr<engine::TemplateStore> templates,
                            std::shared_ptr<GatheredFigureElementsContainer> elements) {
  container_ = &container;
  gatheredFiguresCache_ = std::move(cache);
  templates_ = std::move(templates);
  elements_ = std::move(elements);
}

engine::GameObject& MordaneFactory::SpawnBasicGatheredFigure(engine::Transform* parent) {
  return Spawn(elements_->BasicGatheredFigure, parent);
}

engine::GameObject& MordaneFactory::SpawnBasicFigure(engine::Transform* parent) {
  return Spawn(elements_->BasicFigure, parent);
}

engine::GameObject& MordaneFactory::SpawnFigureCube(int id, engine::Transform* parent) {
  engine::GameObject& cube = Spawn(elements_->BasicCube, parent);
  // Init comes after Spawn, so the cube's services are in place by then. An object without a Cube
  // is returned with no id set.
  if (Cube* component = cube.GetComponent<Cube>()) component->Init(id);
  return cube;
}

void MordaneFactory::InjectInObject(engine::GameObject& object) {
  for (InjectedComponent* component : object.GetComponentsInChildren<InjectedComponent>(true)) {
    component->InjectFrom(*container_);
  }
}

engine::GameObject& MordaneFactory::Spawn(const std::string& path, engine::Transform* parent) {
  engine::GameObject& object = templates_->Instantiate(path, parent);
  // This is the world pose, so it holds wherever the parent stands; callers move the object
  // afterwards.
  object.GetTransform().SetPosition({0, 0, 0});
  object.GetTransform().SetRotation(engine::Quaternion::Identity());
  InjectInObject(object);
  return object;
}

}  // namespace Game::Shapes
