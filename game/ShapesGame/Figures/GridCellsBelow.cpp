/*
 * Answers the rules' cell query with a physics ray, where a hit on the mask is enough.
 */
#include "game/ShapesGame/Figures/GridCellsBelow.h"

#include "engine/world/Physics.h"
#include "game/ShapesGame/Figures/Points.h"

namespace Game::Shapes {

bool GridCellsBelow::HasCellBelow(Point3 point) const {
  return engine::Physics::Raycast(engine::Ray(ToVector3(point), {0, -1, 0}), kRayLength, layerMask_).has_value();
}

}  // namespace Game::Shapes
