/*
 * Adds and removes the contexts that hold saving off; saving is free again once the list is empty.
 */
#include "framework/saves/SaveContext.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Corvath::Saves {

void SaveContext::ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) {
  switch (behaviour) {
    case SaveBehaviour::SaveEnabled: {
      const auto found = std::ranges::find(blockers_, context);
      if (found == blockers_.end()) {
        engine::Log::Error("trying to remove " + engine::EnumToName(context) +
                           " blocking context when it wasn't blocking!");
        return;
      }
      // Erases one entry only: with Tutorial listed twice, one SaveEnabled still leaves saving
      // blocked.
      blockers_.erase(found);
      return;
    }
    case SaveBehaviour::SaveDisabled:
      blockers_.push_back(context);
      return;
  }
}

}  // namespace Corvath::Saves
