#pragma once

#include "engine/objects/Routine.h"

namespace Corvath::Utils {

// Runs frame-stepped routines for services that have no scene object of their own.
class IRoutineProvider {
 public:
  virtual ~IRoutineProvider() = default;
  virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
  virtual void StopRoutine(engine::RoutineHandle handle) = 0;
};

}  // namespace Corvath::Utils
