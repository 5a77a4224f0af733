#pragma once

#include "engine/templates/ComponentRegistry.h"

namespace Corvath::Tools {

// The general tools' components as templates name them:
//   Bump {scaleValue, scaleTime, manualSwitch, ease}
//   WanderAround {isWorking, translateAmplitude, rotateAmplitude, timeScale}
//   TransformMovementProjection {trackedTransform: path of an object, sensitivity}
//   DontDestroyOnLoadObject
struct ToolsComponentTypes {
  static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Corvath::Tools
