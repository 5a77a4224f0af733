/*
 * Carries the start-up load from the two origins to the services: the pipeline reads them, the
 * solver compares them, Choose settles on one save and the holder passes it to the applying step.
 * That step waits on the holder, so it may be started before processing ends. Lifting the Initial
 * block is a separate call that waits for neither.
 */
#include "framework/saves/SavesStartup.h"

#include "engine/core/Log.h"

namespace Corvath::Saves {
namespace {

engine::Task<void> ProcessSaves(SavesStartup::Services services) {
  auto [remote, local] = co_await services.pipeline->GetSaveModelsAsync(services.remoteWorker, services.localWorker);
  const auto solved = services.conflictSolver->Solve(SaveData::Local(std::move(local.model), local.hasErrors),
                                                     SaveData::Remote(std::move(remote.model), remote.hasErrors));
  services.holder->SetSave(SavesStartup::Choose(solved));
}

engine::Task<void> ApplySave(SavesStartup::Services services) {
  const SaveData save = co_await services.holder->RetrieveAsync();
  try {
    services.saver->LoadFromSave(save);
  } catch (const std::exception& error) {
    // Logged and not rethrown, so the caller can go on to unblock saving.
    engine::Log::Error("Critical error occured during save applying");
    engine::Log::Exception(error);
  }
}

}  // namespace

SaveData SavesStartup::Choose(const ConflictSolveResult& solved) {
  using enum ConflictSolveStatus;
  // The test for a missing result comes before the last clause dereferences it. Forced with an
  // empty save gives Initial; Forced with a filled one gives that save.
  const bool useInitial = solved.status == BothCorrupted || solved.status == BothEmpty || !solved.result ||
                          (solved.status == Forced && solved.result->IsEmpty());
  return useInitial ? SaveData::Initial() : *solved.result;
}

// The steps run as free coroutines over copies of the services, so they do not depend on this object.
engine::Task<void> SavesStartup::StartProcessingSaves() { return ProcessSaves(services_); }
engine::Task<void> SavesStartup::WaitAndApplySave() { return ApplySave(services_); }

void SavesStartup::TryUnblockSaves() {
  services_.context->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
}

}  // namespace Corvath::Saves
