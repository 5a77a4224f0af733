#pragma once

#include "engine/math/Vector.h"
#include "game/ShapesGame/Rules/SnapRules.h"

namespace Game::Shapes {

// Between the engine's vectors and the shapes rules' points.
inline Point3 ToPoint3(engine::Vector3 v) { return {v.x, v.y, v.z}; }
inline engine::Vector3 ToVector3(Point3 p) { return {p.x, p.y, p.z}; }

}  // namespace Game::Shapes
