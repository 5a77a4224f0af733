/*
 * Turns a template path from the elements container into a live view: the template is instantiated
 * and the wanted component is taken from the new object's root. Inject must come before any Create
 * call, as both pointers start out null.
 */
#include "game/SortGame/Views/VantrelFactory.h"

#include <stdexcept>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "game/SortGame/Views/Bottle.h"
#include "game/SortGame/Views/BottleGaps.h"
#include "game/SortGame/Views/SortCube.h"

namespace Game {

template <class T>
T& VantrelFactory::Make(const std::string& path) {
  engine::GameObject& object = templates_->Instantiate(path);
  T* part = object.GetComponent<T>();
  if (part == nullptr) {
    // The instance already exists here, so it is destroyed before the throw; otherwise a refused
    // template would leave a stray object.
    engine::Destroy(object);
    throw std::invalid_argument("The sort template " + path + " lacks its part on the root");
  }
  return *part;
}

Bottle& VantrelFactory::CreateBottle(engine::Vector3 position, engine::Transform* parent) {
  Bottle& bottle = Make<Bottle>(elements_->BottleTemplate);
  bottle.GetTransform().SetPosition(position);
  bottle.GetTransform().SetParent(parent, true);
  return bottle;
}

SortCube& VantrelFactory::CreateSortCube(int id) {
  SortCube& cube = Make<SortCube>(elements_->SortCubeTemplate);
  cube.SetId(id);
  return cube;
}

BottleGap& VantrelFactory::CreateGap() { return Make<BottleGap>(elements_->BottleGapTemplate); }

}  // namespace Game
