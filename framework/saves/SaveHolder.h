#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/saves/SaveModel.h"

namespace Corvath::Saves {

// Hands the save chosen at start-up to the step that applies it; each SetSave reaches exactly one retrieval,
// whichever comes first. Main thread.
class SaveHolder {
 public:
  // std::logic_error when a save is already waiting for its retrieval.
  void SetSave(SaveData save);
  // Completes once a save is set. std::logic_error when a retrieval is already waiting.
  engine::Task<SaveData> RetrieveAsync();

 private:
  std::optional<SaveData> save_;
  std::optional<engine::TaskCompletionSource<SaveData>> waiting_;
};

}  // namespace Corvath::Saves
