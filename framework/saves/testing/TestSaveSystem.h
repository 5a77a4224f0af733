#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/di/DiContainer.h"
#include "engine/loop/testing/TestEngine.h"
#include "engine/resources/ResourceStore.h"
#include "framework/saves/SavesBindings.h"
#include "framework/saves/ISaveScheduler.h"
#include "framework/saves/SaveWorker.h"
#include "framework/saves/SaveableComponent.h"
#include "framework/saves/SavesStartup.h"
#include "framework/saves/testing/ManualUtcClock.h"

namespace Corvath::Saves::testing {

// One run of the save system over a data folder: an engine on a manual clock, the bound save services, and
// the test services added to it.
class TestSaveSystem {
 public:
  explicit TestSaveSystem(const std::filesystem::path& dataFolder,
                          std::shared_ptr<ManualUtcClock> clock = std::make_shared<ManualUtcClock>())
      : clock_(std::move(clock)), resources_(engine::ResourceStore::PackagedRoot()) {
    BindSaves(container_, {engine_.Get(), resources_, dataFolder, clock_});
  }

  engine::testing::TestEngine& Engine() { return engine_; }
  engine::DiContainer& Container() { return container_; }
  ManualUtcClock& Clock() { return *clock_; }
  template <class T>
  std::shared_ptr<T> Resolve(std::string_view id = {}) {
    return container_.Resolve<T>(id);
  }

  // Makes a service and enrols it, as the container's start does.
  template <class Service>
  std::shared_ptr<Service> Add() {
    auto service = std::make_shared<Service>(container_.Resolve<SaveableServices>());
    service->Initialize();
    return service;
  }

  // Runs frames until `done` holds, letting the pool work between them; false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      engine_.Frame();
    }
    return done();
  }

  // The three start-up steps, each awaited.
  void StartUp() {
    auto startup = Resolve<SavesStartup>();
    auto processing = startup->StartProcessingSaves();
    auto applying = startup->WaitAndApplySave();
    RunUntil([&] { return processing.IsDone() && applying.IsDone(); });
    processing.Result();
    applying.Result();
    startup->TryUnblockSaves();
  }

  // Asks for a save and runs frames until its commit is done.
  void SaveNow() {
    Resolve<ISaveScheduler>()->ScheduleSave();
    engine_.Frame();
    std::dynamic_pointer_cast<SaveWorker>(Resolve<ISaveWorker>())->Flush();
  }

 private:
  std::shared_ptr<ManualUtcClock> clock_;
  engine::testing::TestEngine engine_;
  engine::ResourceStore resources_;
  engine::DiContainer container_;
};

}  // namespace Corvath::Saves::testing
