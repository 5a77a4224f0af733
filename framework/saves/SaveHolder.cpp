/*
 * Passes one save from SetSave to RetrieveAsync, whichever is called first. At most one side waits
 * at a time.
 */
#include "framework/saves/SaveHolder.h"

#include <stdexcept>
#include <utility>

namespace Corvath::Saves {

void SaveHolder::SetSave(SaveData save) {
  if (save_) throw std::logic_error("a save is already waiting for its retrieval");
  if (!waiting_) {
    save_ = std::move(save);
    return;
  }
  // Taken out first: the retrieval resumes inside SetResult.
  auto waiting = std::move(*waiting_);
  waiting_.reset();
  waiting.SetResult(std::move(save));
}

engine::Task<SaveData> SaveHolder::RetrieveAsync() {
  if (save_) {
    auto ready = engine::TaskCompletionSource<SaveData>();
    ready.SetResult(std::move(*save_));
    // Moving the value out leaves the optional engaged; without the reset the next SetSave would
    // throw.
    save_.reset();
    return ready.Task();
  }
  if (waiting_) throw std::logic_error("a retrieval of the save is already waiting");
  // Leaves an unfinished task behind, which the next SetSave completes.
  waiting_.emplace();
  return waiting_->Task();
}

}  // namespace Corvath::Saves
