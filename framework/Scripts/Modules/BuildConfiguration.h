#pragma once

#include "framework/Scripts/Modules/ModuleTypes.h"

namespace Corvath::Core {

// The build type of this program: Debug in the development configuration (MORDANE_DEVELOPMENT, on for every
// build type but Release), Release otherwise. Modules are filtered by it, and the analytics service is told it.
constexpr BuildType RunningBuildType() {
#ifdef MORDANE_DEVELOPMENT
  return BuildType::Debug;
#else
  return BuildType::Release;
#endif
}

constexpr bool IsDevelopmentBuild() { return RunningBuildType() == BuildType::Debug; }

}  // namespace Corvath::Core
