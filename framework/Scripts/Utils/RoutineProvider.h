#pragma once

#include "engine/objects/Component.h"
#include "framework/Scripts/Utils/IRoutineProvider.h"

namespace Corvath::Utils {

// The scene component on which services' routines run; it lives, on an object of its own, for the process.
class RoutineProvider final : public engine::Component, public IRoutineProvider {
 public:
  engine::RoutineHandle StartRoutine(engine::Routine routine) override {
    return Component::StartRoutine(std::move(routine));
  }
  void StopRoutine(engine::RoutineHandle handle) override { Component::StopRoutine(handle); }
};

}  // namespace Corvath::Utils
