/*
 * Assembles the services a saveable component works with, without binding a save system: a new
 * registry, a hand-moved clock and the caller's scheduler. A test that keeps its own pointer to
 * that scheduler can read from `requests` how often the component asked to be saved.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/saves/ISaveScheduler.h"
#include "framework/saves/SaveableComponent.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/testing/ManualUtcClock.h"

namespace Corvath::Saves::testing {

class CountingScheduler final : public ISaveScheduler {
 public:
  void ScheduleSave() override { ++requests; }
  int requests = 0;
};

// Saveable services outside a save system: save requests are only counted.
inline std::shared_ptr<SaveableServices> DetachedServices(std::shared_ptr<CountingScheduler> scheduler) {
  auto services = std::make_shared<SaveableServices>();
  services->scheduler = std::move(scheduler);
  services->registry = std::make_shared<SaveablesRegistry>();
  services->clock = std::make_shared<ManualUtcClock>();
  return services;
}

}  // namespace Corvath::Saves::testing
