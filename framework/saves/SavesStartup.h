#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/saves/AutoConflictSolver.h"
#include "framework/saves/SaveContext.h"
#include "framework/saves/SaveHolder.h"
#include "framework/saves/SaveIo.h"
#include "framework/saves/SavePipeline.h"
#include "framework/saves/Saver.h"

namespace Corvath::Saves {

// The three start-up steps of the save system, in this order with other steps between them.
class SavesStartup {
 public:
  struct Services {
    std::shared_ptr<ISaveIoWorker> remoteWorker;
    std::shared_ptr<ISaveIoWorker> localWorker;
    std::shared_ptr<IAutoConflictSolver> conflictSolver;
    std::shared_ptr<SavePipeline> pipeline;
    std::shared_ptr<SaveHolder> holder;
    std::shared_ptr<ISaver> saver;
    std::shared_ptr<ISaveContext> context;
  };
  explicit SavesStartup(Services services) : services_(std::move(services)) {}

  // Reads the remote origin, then the local one, chooses between them and hands the choice (or a first-run
  // save) to the holder. Nothing is applied yet.
  engine::Task<void> StartProcessingSaves();
  // Waits for the chosen save and hands every record to its service. Never fails: start-up goes on.
  engine::Task<void> WaitAndApplySave();
  // Saving is allowed from the next request on.
  void TryUnblockSaves();

  // The save to apply, given what the two origins held.
  static SaveData Choose(const ConflictSolveResult& solved);

 private:
  Services services_;
};

}  // namespace Corvath::Saves
