#pragma once

#include <filesystem>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/loop/Engine.h"
#include "engine/resources/ResourceStore.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {

// What the save system is built over in one run.
struct SavesEnvironment {
  engine::Engine& engine;
  const engine::ResourceStore& resources;
  std::filesystem::path dataFolder;
  std::shared_ptr<IUtcClock> clock = std::make_shared<SystemUtcClock>();
};

// Binds the save system, each service as one shared instance: the record registry and injector (with every
// record type of the program), the scheduler on the engine's end-of-frame phase, the context blocked by
// Initial, the saver, the two save workers of "save.dat" (identifiers "Local" and "Remote"), the packer
// with the key of "Settings/SaveEncryptionSettings", the parser, the converter holding the drop of saves
// older than the minimum version, the pipeline, the holder, the conflict solver and the start-up steps.
// Saves still being packed when the engine quits are committed then.
void BindSaves(engine::DiContainer& container, const SavesEnvironment& environment);

}  // namespace Corvath::Saves
