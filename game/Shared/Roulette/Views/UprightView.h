#pragma once

#include "engine/math/Quaternion.h"
#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"

namespace Game {

// Keeps its object upright on the screen while a parent turns (the wheel's gifts go round it, facing the
// player): the canvas draws a turned rectangle as its bounding box, which would stretch an icon.
class UprightView final : public engine::Component {
 protected:
  void LateUpdate() override { GetTransform().SetRotation(engine::Quaternion::Identity()); }
};

}  // namespace Game
