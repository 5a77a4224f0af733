#pragma once

#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"

namespace Game {

class Bottle;
class BottleGap;
class SortCube;

// Makes the sort field's parts from their templates, their injected members filled.
class IVantrelFactory {
 public:
  virtual ~IVantrelFactory() = default;
  // Placed at `position`, then put under `parent` keeping that place.
  virtual Bottle& CreateBottle(engine::Vector3 position, engine::Transform* parent) = 0;
  virtual SortCube& CreateSortCube(int id) = 0;
  virtual BottleGap& CreateGap() = 0;
};

}  // namespace Game
