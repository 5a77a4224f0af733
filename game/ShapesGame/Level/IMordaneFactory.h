#pragma once

#include "engine/objects/GameObject.h"

namespace Game::Shapes {

// Makes the objects of a shapes level from the level templates, each at the world origin with no
// rotation, as a child of `parent`, with its components injected by the container.
class IMordaneFactory {
 public:
  virtual ~IMordaneFactory() = default;
  virtual engine::GameObject& SpawnBasicGatheredFigure(engine::Transform* parent) = 0;
  virtual engine::GameObject& SpawnBasicFigure(engine::Transform* parent) = 0;
  // Also gives the cube its Id.
  virtual engine::GameObject& SpawnFigureCube(int id, engine::Transform* parent) = 0;
  // Lets the container fill the components of an object made elsewhere.
  virtual void InjectInObject(engine::GameObject& object) = 0;
};

}  // namespace Game::Shapes
